// The real velmora, started offscreen with a home of its own: what ends it (a logout's SIGTERM,
// a closed terminal's SIGHUP, Ctrl+C) and what must not (a locale ICU cannot take).

#include "support/ProgramHome.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class ProgramEndsTest : public QObject {
    Q_OBJECT

    static QProcessEnvironment environmentIn(const QTemporaryDir& home) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        velmora::uitest::useHome(environment, home.path());
        // No session bus: nothing outside the test is asked anything.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus"));
        return environment;
    }

private slots:
    // A language part of 61 characters or more makes ICU's default locale unusable; the
    // programs start with English rules and say so once.
    void aLocaleICUCannotTakeFallsBackToEnglish_data() {
        QTest::addColumn<QString>("variable");
        QTest::newRow("LANG") << "LANG";
        QTest::newRow("LC_ALL") << "LC_ALL";
    }
    void aLocaleICUCannotTakeFallsBackToEnglish() {
        QFETCH(QString, variable);
        const QString locale = QString(61, 'x') + "_IN.UTF-8";
        const QTemporaryDir home;
        QProcessEnvironment environment = environmentIn(home);
        environment.insert(variable, locale);
        environment.insert("VELMORA_EXIT_AFTER_FIRST_FRAME", "1");
        for (const QString& program : {QString(velmora::testpaths::appProgram()),
                                       QString(velmora::testpaths::calcProgram())}) {
            QProcess run;
            run.setProcessEnvironment(environment);
            run.start(program, program.endsWith("velmora-calc") ? QStringList{"1", "+", "2", "="}
                                                                : QStringList{});
            QVERIFY(run.waitForFinished(120000));
            const QString err = QString::fromUtf8(run.readAllStandardError());
            QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                     qPrintable(program + ": " + err));
            const QStringList said = err.split('\n', Qt::SkipEmptyParts).filter("locale");
            QVERIFY2(said.size() == 1, qPrintable(err));
            if (program.endsWith("velmora-calc"))
                QCOMPARE(QString::fromUtf8(run.readAllStandardOutput())
                             .trimmed()
                             .split('\n')
                             .last()
                             .trimmed(),
                         QString("= 3"));
        }
    }

    // The signals a session's end, a closed terminal or Ctrl+C send end the program as Ctrl+Q
    // does: normally, with what is pending saved, not killed.
    void aTerminationSignalEndsTheProgramNormally_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void aTerminationSignalEndsTheProgramNormally() {
        QFETCH(int, signal);
        const QTemporaryDir home;
        QProcess velmora;
        velmora.setProcessEnvironment(environmentIn(home));
        velmora.start(velmora::testpaths::appProgram(), {});
        QVERIFY(velmora.waitForStarted());
        // The instance socket is made once start-up has settled who runs.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.filePath("runtime/velmora.socket")), 60000);
        QTest::qWait(500);
        ::kill(static_cast<pid_t>(velmora.processId()), signal);
        QVERIFY(velmora.waitForFinished(30000));
        QVERIFY2(velmora.exitStatus() == QProcess::NormalExit && velmora.exitCode() == 0,
                 velmora.readAllStandardError().constData());
        // The window's frame, stored as the window closes.
        QFile preferences(home.filePath("config/velmora/preferences.json"));
        QVERIFY(preferences.open(QIODevice::ReadOnly));
        QVERIFY2(preferences.readAll().contains("windowFrame"), "no frame stored");
    }
};

QTEST_GUILESS_MAIN(ProgramEndsTest)
#include "ProgramEndsTest.moc"
