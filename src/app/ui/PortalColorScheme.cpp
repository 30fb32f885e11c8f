#include "app/ui/PortalColorScheme.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace velmora {

DesktopColorScheme readPortalColorScheme(const QDBusConnection& bus,
                                         std::chrono::milliseconds timeout) {
    if (!bus.isConnected())
        return DesktopColorScheme::unknown;
    // Read rather than ReadOne: every portal version has it (ReadOne came later). It wraps the
    // value in a second variant, which ReadOne does not; both are unwrapped below.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    const QDBusMessage reply = bus.call(call, QDBus::Block, static_cast<int>(timeout.count()));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return DesktopColorScheme::unknown;
    QVariant value = reply.arguments().constFirst();
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    // 0 is "no preference"; values beyond 2 may come one day and mean nothing to us yet.
    if (value.metaType() != QMetaType::fromType<uint>())
        return DesktopColorScheme::unknown;
    switch (value.toUInt()) {
    case 1:
        return DesktopColorScheme::preferDark;
    case 2:
        return DesktopColorScheme::preferLight;
    default:
        return DesktopColorScheme::unknown;
    }
}

} // namespace velmora
