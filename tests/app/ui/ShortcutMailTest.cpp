// `velmora --shortcut bugs` from start to the mail program: the real program, run offscreen with
// its own folders, finds a stand-in mail program on PATH and hands it the support mail.

#include "feedback/SupportMail.h"
#include "feedback/SystemFacts.h"
#include "support/ProgramHome.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

// Stands in for the desktop with two shell scripts placed first on PATH, then compares the address
// the program hands to the opener with one built by SupportMail in this process. The scripts, the
// preferences and the environment must be in place before the start. The file written by the
// opener is the only signal that the mail went out, and the program's own preferences file then
// supplies the identifier that the expected mail needs.
class ShortcutMailTest : public QObject {
    Q_OBJECT

private:
    static void writeFile(const QString& path, const QByteArray& content, bool executable) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

private slots:
    void bugsShortcutHandsTheSupportMailToTheMailProgram() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString bin = home.filePath("bin");
        const QString captured = home.filePath("mail-address.txt");
        // The desktop's mail program, as xdg-mime and xdg-open show it to Velmora.
        writeFile(bin + "/xdg-mime", "#!/bin/sh\necho velmora-test-mail.desktop\n", true);
        // The address goes to a .part file that is then renamed, so the awaited name appears only
        // once its content is complete. printf '%s' adds no newline, which the exact comparison at
        // the end relies on.
        writeFile(bin + "/xdg-open",
                  "#!/bin/sh\nprintf '%s' \"$1\" > \"" + captured.toUtf8() + ".part\" && mv \"" +
                      captured.toUtf8() + ".part\" \"" + captured.toUtf8() + "\"\n",
                  true);
        // A run after onboarding, with the first tips already seen.
        writeFile(home.filePath("config/velmora/preferences.json"),
                  R"({"version":1,"values":{"intro":true,"isShowCase":true,)"
                  R"("isShowCaseForTable":true,"DarkDefault":true,"sound":false,"mode_type":1}})",
                  false);

        QProcess velmora;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The scripts' folder goes first so that they win over real ones; the rest of PATH stays,
        // because the script itself needs mv.
        environment.insert("PATH", bin + ":" + environment.value("PATH"));
        uitest::useHome(environment, home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
        // The expected mail uses a fixed address and subject, so values inherited from the
        // developer's shell must not reach the program.
        environment.remove("VELMORA_SUPPORT_ADDRESS");
        environment.remove("VELMORA_SUPPORT_MAIL_SUBJECT");
        velmora.setProcessEnvironment(environment);
        velmora.setProcessChannelMode(QProcess::ForwardedChannels);
        velmora.start(testpaths::appProgram(), {"--shortcut", "bugs"});
        QVERIFY(velmora.waitForStarted());
        // A failed check returns from the test at once, so the guard ends the program on every way
        // out, before the temporary folder is removed.
        const auto stop = qScopeGuard([&] {
            velmora.kill();
            velmora.waitForFinished();
        });
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(captured), 30000);

        QFile file(captured);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::string address = file.readAll().toStdString();

        // The mail carries the identifier Velmora stored for this installation.
        QFile preferences(home.filePath("config/velmora/preferences.json"));
        QVERIFY(preferences.open(QIODevice::ReadOnly));
        // A missing key at either level yields an empty string, which the next check catches.
        const QString userId = QJsonDocument::fromJson(preferences.readAll())
                                   .object()["values"]
                                   .toObject()["installationId"]
                                   .toString();
        QVERIFY(!userId.isEmpty());
        // Model and system version are read here through the same kind of callables, on the same
        // machine as the program.
        const SupportMail expected("support@velmora.invalid", "Feedback for Velmora iOS",
                                   {VELMORA_VERSION, [] { return readMachineModel(); },
                                    [] { return readOsVersionId(); },
                                    [&] { return userId.toStdString(); }});
        QCOMPARE(address, expected.mailtoAddress(""));
    }
};

QTEST_MAIN(ShortcutMailTest)
#include "ShortcutMailTest.moc"
