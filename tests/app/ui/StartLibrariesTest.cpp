// What the real program loads on its way to the home screen's first frame on an X server without
// a GPU: a window drawn in software loads none of Mesa's OpenGL (its driver and LLVM are most of
// the program's memory otherwise), and a window drawn with OpenGL still gets it.

#include "support/ProgramHome.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Mesa's OpenGL vendor library, its drivers and the LLVM its software rasterizer runs on, as the
// dynamic loader names the files it opens.
const QRegularExpression kMesaOpenGL(R"(file=\S*(libGLX_mesa|libEGL_mesa|_dri\.so|libLLVM))");

} // namespace

class StartLibrariesTest : public QObject {
    Q_OBJECT

    QProcess xvfb;
    QString display;

private slots:
    void initTestCase() {
        const QString server = QStandardPaths::findExecutable("Xvfb");
        if (server.isEmpty())
            QSKIP("Xvfb is not installed (scripts/setup-deps.sh installs it)");
        // The server picks a free display and says which on its standard output.
        xvfb.start(server, {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
        QVERIFY(xvfb.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(xvfb.canReadLine() || xvfb.state() == QProcess::NotRunning, 30000);
        display = ":" + QString::fromLatin1(xvfb.readLine()).trimmed();
        QVERIFY2(display.size() > 1, "Xvfb named no display");
    }

    void cleanupTestCase() {
        xvfb.terminate();
        xvfb.waitForFinished();
    }

    void startUpLoadsOpenGLOnlyForAnOpenGLWindow_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("openGL");
        // Forced software GL stands for "no GPU" whether or not this machine has one.
        QTest::newRow("no GPU") << "LIBGL_ALWAYS_SOFTWARE"
                                << "1" << false;
        QTest::newRow("software chosen") << "QT_QUICK_BACKEND"
                                         << "software" << false;
        QTest::newRow("OpenGL chosen") << "QSG_RHI_BACKEND"
                                       << "opengl" << true;
    }

    void startUpLoadsOpenGLOnlyForAnOpenGLWindow() {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(bool, openGL);

        QTemporaryDir home;
        QVERIFY(home.isValid());
        QDir().mkpath(home.filePath("config/velmora"));
        QFile preferences(home.filePath("config/velmora/preferences.json"));
        QVERIFY(preferences.open(QIODevice::WriteOnly));
        preferences.write(
            R"({"version":1,"values":{"intro":true,"DarkDefault":true,"mode_type":1}})");
        preferences.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "QSG_RHI_BACKEND",
                                 "LIBGL_ALWAYS_SOFTWARE", "QT_XCB_GL_INTEGRATION"})
            environment.remove(name);
        environment.insert("DISPLAY", display);
        environment.insert(variable, value);
        velmora::uitest::useHome(environment, home.path());
        environment.insert("VELMORA_EXIT_AFTER_FIRST_FRAME", "1");
        // Every file the dynamic loader opens, dlopen included, goes to loader.<pid>.
        environment.insert("LD_DEBUG", "files");
        environment.insert("LD_DEBUG_OUTPUT", home.filePath("loader"));

        QProcess velmora;
        velmora.setProcessEnvironment(environment);
        velmora.start(velmora::testpaths::appProgram(), {});
        QVERIFY(velmora.waitForStarted());
        const qint64 pid = velmora.processId();
        const auto stop = qScopeGuard([&] {
            velmora.kill();
            velmora.waitForFinished();
        });
        QVERIFY(velmora.waitForFinished(60000));
        const QByteArray printed = velmora.readAllStandardOutput();
        QVERIFY2(printed.contains("home screen first frame"), printed.constData());

        QFile log(home.filePath("loader.%1").arg(pid));
        QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
        const auto match = kMesaOpenGL.match(QString::fromLocal8Bit(log.readAll()));
        QVERIFY2(match.hasMatch() == openGL,
                 qPrintable(openGL ? "no OpenGL driver loaded" : "loaded " + match.captured()));
    }
};

QTEST_GUILESS_MAIN(StartLibrariesTest)

#include "StartLibrariesTest.moc"
