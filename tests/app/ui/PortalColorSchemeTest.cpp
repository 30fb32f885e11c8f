// The desktop portal's colour preference, read over a real D-Bus: a private bus daemon of the
// test's own (no service activation, so nothing real answers), and a portal played by a small
// object on a second connection, served on a thread of its own while the reader (or the real
// program) blocks.

#include "app/ui/PortalColorScheme.h"
#include "support/ProgramHome.h"
#include "support/TestPaths.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace velmora;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(velmora::DesktopColorScheme)

namespace {

constexpr auto kPortalService = "org.freedesktop.portal.Desktop";

// Answers Read("org.freedesktop.appearance", "color-scheme") with `answer`; anything else with
// the portal's own "not found" error, so a misspelt question reads as no answer.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    QVariant answer;
    bool silent = false;

public slots:
    QDBusVariant Read(const QString& nameSpace, const QString& key) {
        if (silent) {
            setDelayedReply(true); // and never reply
            return {};
        }
        if (nameSpace != "org.freedesktop.appearance" || key != "color-scheme") {
            sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
            return {};
        }
        return QDBusVariant(answer);
    }
};

class PrivateBus {
public:
    PrivateBus() {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (daemon.isEmpty())
            return;
        QFile config(dir_.filePath("bus.conf"));
        if (!config.open(QIODevice::WriteOnly))
            return;
        config.write(QStringLiteral(R"(<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                         .arg(dir_.path())
                         .toUtf8());
        config.close();
        daemon_.start(daemon,
                      {"--config-file=" + config.fileName(), "--nofork", "--print-address"});
        if (!daemon_.waitForStarted(30000))
            return;
        while (!daemon_.canReadLine() && daemon_.waitForReadyRead(30000)) {
        }
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        daemon_.terminate();
        if (!daemon_.waitForFinished(30000))
            daemon_.kill();
    }
    const QString& address() const { return address_; }

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
};

} // namespace

class PortalColorSchemeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateBus> bus;
    QThread portalThread;
    FakePortal* portal = nullptr;

    std::string address() const { return bus->address().toStdString(); }

    void startPortal() {
        QDBusConnection connection = QDBusConnection::connectToBus(bus->address(), "portal");
        QVERIFY(connection.isConnected());
        QVERIFY(connection.registerService(kPortalService));
        QVERIFY(connection.registerObject("/org/freedesktop/portal/desktop", portal,
                                          QDBusConnection::ExportAllSlots));
    }

    // The real program's first run on the bus at `address`: the values it stored, once it has
    // reached its first frame within `waitMs`.
    void firstRun(const QString& address, int waitMs, QJsonObject& values) {
        const QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        uitest::useHome(environment, home.path());
        environment.insert("VELMORA_EXIT_AFTER_FIRST_FRAME", "1");
        QProcess velmora;
        velmora.setProcessEnvironment(environment);
        velmora.start(velmora::testpaths::appProgram(), {});
        QVERIFY(velmora.waitForStarted());
        if (!velmora.waitForFinished(waitMs)) {
            velmora.kill();
            velmora.waitForFinished();
            QFAIL("velmora did not reach its first frame");
        }
        QVERIFY2(velmora.exitStatus() == QProcess::NormalExit && velmora.exitCode() == 0,
                 velmora.readAllStandardError().constData());
        QFile preferences(home.filePath("config/velmora/preferences.json"));
        QVERIFY(preferences.open(QIODevice::ReadOnly));
        values = QJsonDocument::fromJson(preferences.readAll()).object().value("values").toObject();
        QVERIFY2(values.contains("DarkDefault"), preferences.fileName().toUtf8());
    }

private slots:
    void initTestCase() {
        qRegisterMetaType<DesktopColorScheme>();
        bus = std::make_unique<PrivateBus>();
        QVERIFY2(!bus->address().isEmpty(),
                 "dbus-daemon did not start (scripts/setup-deps.sh installs it)");
        portal = new FakePortal;
        portal->moveToThread(&portalThread);
        portalThread.start();
    }
    // Each test starts the portal it needs; none is left on the bus for the next.
    void cleanup() {
        QDBusConnection connection("portal");
        if (!connection.isConnected())
            return;
        connection.unregisterObject("/org/freedesktop/portal/desktop");
        connection.unregisterService(kPortalService);
    }
    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus("portal");
        portalThread.quit();
        portalThread.wait();
        delete portal;
        bus.reset();
    }

    void withoutAPortalOnTheBusTheAnswerIsUnknown() {
        QCOMPARE(readPortalColorScheme(address()), DesktopColorScheme::unknown);
    }

    void withoutABusTheAnswerIsUnknown() {
        const QTemporaryDir empty;
        QCOMPARE(readPortalColorScheme("unix:path=" + empty.filePath("no-bus-here").toStdString()),
                 DesktopColorScheme::unknown);
    }

    // A bus that takes the connection and never says a word: the question is given up when its
    // time is over, connection included, rather than when the bus library would give up.
    void aBusThatNeverAnswersIsGivenUpOn() {
        const QTemporaryDir folder;
        QLocalServer silent; // accepts, and never reads or writes
        QVERIFY(silent.listen(folder.filePath("bus")));
        QElapsedTimer asked;
        asked.start();
        QCOMPARE(readPortalColorScheme("unix:path=" + silent.fullServerName().toStdString()),
                 DesktopColorScheme::unknown);
        // Far above the question's own 250 ms, far below any library time-out: a hang check.
        QVERIFY2(asked.elapsed() < 5000, qPrintable(QString::number(asked.elapsed())));
    }

    void theAnswerIsRead_data() {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<DesktopColorScheme>("scheme");
        const auto twice = [](uint value) {
            return QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(value))));
        };
        // What Read sends: the value in a variant of its own, inside the reply's variant.
        QTest::newRow("prefer light") << twice(2) << DesktopColorScheme::preferLight;
        QTest::newRow("prefer dark") << twice(1) << DesktopColorScheme::preferDark;
        QTest::newRow("no preference") << twice(0) << DesktopColorScheme::unknown;
        QTest::newRow("a value from the future") << twice(7) << DesktopColorScheme::unknown;
        // A portal that wraps it only once, as ReadOne does.
        QTest::newRow("prefer light, wrapped once")
            << QVariant::fromValue(2u) << DesktopColorScheme::preferLight;
        QTest::newRow("not a number")
            << QVariant::fromValue(QDBusVariant(QString("2"))) << DesktopColorScheme::unknown;
    }
    void theAnswerIsRead() {
        QFETCH(QVariant, answer);
        QFETCH(DesktopColorScheme, scheme);
        portal->silent = false;
        portal->answer = answer;
        startPortal();
        QCOMPARE(readPortalColorScheme(address()), scheme);
    }

    void aPortalThatNeverAnswersIsGivenUpOn() {
        portal->silent = true;
        startPortal();
        QCOMPARE(readPortalColorScheme(address(), 300ms), DesktopColorScheme::unknown);
    }

    // A session bus that takes the connection and then never says a word (a hung bus daemon)
    // holds up no start: the first run comes up dark, as without a portal.
    void aBusThatNeverAnswersHoldsUpNoStart() {
        const QTemporaryDir socketFolder;
        QLocalServer silent; // accepts, and never reads or writes
        QVERIFY(silent.listen(socketFolder.filePath("bus")));
        QJsonObject values;
        // Far more than a start takes, far less than the bus library's own time-outs.
        firstRun("unix:path=" + silent.fullServerName(), 20000, values);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(values.value("DarkDefault").toBool(false), true);
    }

    // The real program on a first run, on a desktop that prefers light: "Dark Mode" starts off.
    void aFirstRunOnALightDesktopStoresLight() {
        portal->silent = false;
        portal->answer = QVariant::fromValue(QDBusVariant(2u));
        startPortal();
        QJsonObject values;
        firstRun(bus->address(), 120000, values);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(values.value("DarkDefault").toBool(true), false);
    }
};

QTEST_GUILESS_MAIN(PortalColorSchemeTest)
#include "PortalColorSchemeTest.moc"
