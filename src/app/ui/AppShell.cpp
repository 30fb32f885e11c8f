#include "app/ui/AppShell.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "base/ui/HandOver.h"

namespace velmora {

AppShell::AppShell(Window window, QtPlatformUi& platform, CalculatorFactory makeCalculator,
                   QObject* parent)
    : QObject(parent), window_(std::move(window)), platform_(platform),
      makeCalculator_(std::move(makeCalculator)), dark_(window_.dark) {}

AppShell::Window AppShell::phoneWindow() {
    return {false, 400, 860, true, QColor("#3A82F7")};
}

AppShell::Window AppShell::tabletWindow() {
    return {true, 768, 1024, true, QColor("#3A82F7")};
}

AppShell::Window AppShell::windowFor(bool tablet, const PreferenceStore& store) {
    Window window = tablet ? tabletWindow() : phoneWindow();
    window.dark =
        !store.has(PreferenceKey::darkDefault) || store.boolValue(PreferenceKey::darkDefault);
    const QColor stored(
        QStringLiteral("#") +
        QString::fromStdString(store.stringValue(PreferenceKey::themeColor).value_or("3A82F7")));
    if (stored.isValid())
        window.launchColor = stored;
    return window;
}

void AppShell::setDarkAppearance(bool dark) {
    if (dark == dark_)
        return;
    dark_ = dark;
    emit darkChanged();
}

void AppShell::activatePlatformLayer() {
    if (platformLayerActive_)
        return;
    platformLayerActive_ = true;
    emit platformLayerChanged();
}

void AppShell::presentHomeScreen(const HomeScreenLayout& layout) {
    layout_ = layout;
    // A new home screen replaces the old one, whose page takes its calculator with it.
    calculator_ = handOver(makeCalculator_(this));
    emit homeScreenChanged();
    emit raiseRequested();
}

} // namespace velmora
