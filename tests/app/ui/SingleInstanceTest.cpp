// One Velmora per user: the claim is atomic, only this user's processes are heard or spoken to,
// the socket lives in a folder private to the user, and a second start that finds nobody
// answering says so in a window.

#include "app/ui/SingleInstance.h"
#include "support/TestPaths.h"

#include "support/UiTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Drives SingleInstance directly on sockets in temporary folders, then loads the alert window from
// QML, and last starts two real programs that share one set of folders. Tests that play another
// user need root: they fork a child that gives up its rights and uses raw socket calls while the
// parent uses SingleInstance. What the child saw comes back through its exit status and, where its
// input matters, a pipe. The environment is shared by all tests in the process, so those that
// redirect the XDG folders put the saved values back.
Q_IMPORT_QML_PLUGIN(Velmora_BasePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_AppPlugin)

using namespace velmora;

namespace {

constexpr uid_t kOtherUser = 65534; // nobody

// Runs `work` in a child process as another user; returns its pid. The child never touches Qt.
pid_t asOtherUser(const std::function<int()>& work) {
    pid_t pid = ::fork();
    // The child leaves through _exit, so it runs none of the parent's exit handlers and flushes
    // none of the buffers it inherited.
    if (pid == 0) {
        ::alarm(10); // whatever happens, the child goes
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. Status 99 keeps this failure apart from the codes the work returns, 0, 2 and 3.
        if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)
            ::_exit(99);
        ::_exit(work());
    }
    return pid;
}

// Waits for the child to end. One killed by a signal, such as the alarm after 10 seconds, gives
// -1, so a child that hangs cannot pass for one that returned 0.
int exitStatus(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The address starts zeroed and at most one byte less than sun_path is copied, so the path stays
// null-terminated; a longer path is cut.
sockaddr_un addressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QByteArray bytes = QFile::encodeName(path);
    std::memcpy(address.sun_path, bytes.constData(),
                std::min<std::size_t>(bytes.size(), sizeof address.sun_path - 1));
    return address;
}

// A file that does not exist yet reads as no lines, so a caller can poll a log before the program
// has created it.
QStringList lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    // The first instance is held by pointer so the test can end it at a chosen moment. The second
    // object exists all along: its refused claim also makes listen fail, yet the same object can
    // claim once the first is gone.
    void onlyOneClaimHoldsUntilItsInstanceGoes() {
        QTemporaryDir folder;
        const QString name = folder.filePath("velmora.socket");
        auto first = std::make_unique<SingleInstance>(name);
        SingleInstance second(name);
        QVERIFY(first->claim());
        QVERIFY(!second.claim());
        QVERIFY(!second.listen([](const QString&) {}));
        first.reset();
        QVERIFY(second.claim());
    }

    void withoutARuntimeFolderTheSocketIsInAPrivateFolderOfOurOwn() {
        QTemporaryDir home;
        const QString cache = home.filePath("cache");
        QVERIFY(QDir().mkpath(cache + "/velmora"));
        ::chmod(QFile::encodeName(cache + "/velmora").constData(), 0755); // left open before
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_CACHE_HOME", cache.toUtf8());
        const QString name = SingleInstance::defaultName();
        // Restored before the first check, since a failed check returns at once and would leave
        // later tests with the changed folders.
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        qputenv("XDG_CACHE_HOME", savedCache);

        QCOMPARE(name, cache + "/velmora/velmora.socket");
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(cache + "/velmora").constData(), &info), 0);
        // The mask drops the file type bits. The folder was made 0755 above, so 0700 here shows
        // that defaultName tightens a folder that already exists.
        QCOMPARE(info.st_mode & 0777, 0700u);
    }

    // After su or sudo -E the runtime folder may be another user's, who could hold the lock:
    // only a folder of ours that no one else may enter is used.
    void theRuntimeFolderIsUsedOnlyWhenItIsOursAndPrivate() {
        QTemporaryDir home;
        const QString cache = home.filePath("cache");
        const QString fallback = cache + "/velmora/velmora.socket";
        const QString runtime = home.filePath("runtime");
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::link(runtime, home.filePath("link")));
        // The mode and owner are applied to the runtime folder in each row, whichever path the row
        // hands over. In the link row the target is therefore ours and 0700, and only the link
        // itself can be the reason for refusal.
        const struct {
            const char* name;
            QString folder;
            mode_t mode;
            bool otherOwner;
            bool used;
        } rows[] = {
            {"ours, 0700", runtime, 0700, false, true},
            {"ours, open to others", runtime, 0755, false, false},
            {"ours, open to the group", runtime, 0770, false, false},
            {"another user's, 0700", runtime, 0700, true, false},
            {"a link to ours", home.filePath("link"), 0700, false, false},
            {"missing", home.filePath("missing"), 0700, false, false},
        };
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cache.toUtf8());
        for (const auto& row : rows) {
            if (row.otherOwner && ::getuid() != 0)
                continue; // needs root to give the folder away
            ::chmod(QFile::encodeName(runtime).constData(), row.mode);
            // Sets the owner anew for each row, so the folder given away in the fourth row is ours
            // again for the link row. The group id of -1 leaves the group unchanged.
            QCOMPARE(::chown(QFile::encodeName(runtime).constData(),
                             row.otherOwner ? 65534 : ::getuid(), static_cast<gid_t>(-1)),
                     0);
            qputenv("XDG_RUNTIME_DIR", row.folder.toUtf8());
            const QString name = SingleInstance::defaultName();
            // A folder that is accepted holds the socket directly; for the others the name must be
            // the one under the cache folder.
            QVERIFY2(name == (row.used ? row.folder + "/velmora.socket" : fallback),
                     qPrintable(QString(row.name) + ": " + name));
        }
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        qputenv("XDG_CACHE_HOME", savedCache);
    }

    // The child takes the socket name first and copies whatever it is sent into a pipe. The
    // parent's forward must fail, and the pipe must then turn out empty.
    void aSocketOfAnotherUserIsNotSpokenTo() {
        if (::getuid() != 0)
            QSKIP("needs root to play another user");
        QTemporaryDir folder;
        ::chmod(QFile::encodeName(folder.path()).constData(), 0777); // the other user can squat
        const QString name = folder.filePath("velmora.socket");
        int report[2];
        QCOMPARE(::pipe(report), 0);
        pid_t squatter = asOtherUser([&] {
            int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = addressOf(name);
            if (::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                ::listen(server, 1) != 0)
                return 2;
            ::chmod(address.sun_path, 0777);
            // Blocks until someone connects. If the parent never did, the alarm would kill the
            // child and its status would be -1, not the 0 expected below.
            int client = ::accept(server, nullptr, nullptr);
            char received[64];
            ssize_t got = ::read(client, received, sizeof received);
            if (got > 0)
                (void)!::write(report[1], received, static_cast<std::size_t>(got));
            return 0;
        });
        ::close(report[1]);
        QTRY_VERIFY(QFile::exists(name));

        QVERIFY(!SingleInstance(name).forwardToRunning("GST", 1000));

        QCOMPARE(exitStatus(squatter), 0);
        char overheard[64];
        // Zero means end of file: the child is gone and the parent closed its own write end
        // earlier. With that end still open, this read would block on an empty pipe.
        QCOMPARE(::read(report[0], overheard, sizeof overheard), ssize_t{0});
        ::close(report[0]);
    }

    // Sends one message as another user and then one as this user. The second is the control: it
    // shows that the listener still works, so the empty list before it means the first was
    // refused.
    void aMessageFromAnotherUserIsIgnored() {
        if (::getuid() != 0)
            QSKIP("needs root to play another user");
        QTemporaryDir folder;
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        const QString name = folder.filePath("velmora.socket");
        SingleInstance running(name);
        QStringList received;
        QVERIFY(running.listen([&](const QString& type) { received << type; }));
        // As if the socket had been left open to everyone.
        ::chmod(QFile::encodeName(name).constData(), 0777);

        // Status 2 tells a failed connection from a short write, which gives 3.
        pid_t intruder = asOtherUser([&] {
            int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = addressOf(name);
            if (::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                return 2;
            return ::write(client, "GST\n", 4) == 4 ? 0 : 3;
        });
        QCOMPARE(exitStatus(intruder), 0); // it did get through to the socket
        // Nothing arriving cannot be polled for, so the event loop gets a fixed time in which a
        // wrongly accepted message would show up.
        QTest::qWait(300);
        QCOMPARE(received, QStringList{});

        QVERIFY(SingleInstance(name).forwardToRunning("bugs", 1000));
        QTRY_COMPARE(received, QStringList{"bugs"});
    }

    void aSecondStartThatFindsNobodyAnsweringSaysSoInAWindow() {
        QQmlApplicationEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        // Must be set before load, as the engine applies these properties when it creates the root
        // object.
        engine.setInitialProperties({{"message", "Velmora is already running but does not "
                                                 "answer. Close it and start Velmora again."}});
        engine.load(QUrl("qrc:/qt/qml/Velmora/App/InstanceAlert.qml"));
        QVERIFY(!engine.rootObjects().isEmpty());
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(uitest::findItem(window, "lblMessage")
                    ->property("text")
                    .toString()
                    .contains("does not answer"));
        // The Return key below is sent to the window, not to the button, so it closes the alert
        // only if the button has the focus.
        QCOMPARE(uitest::findItem(window, "btnOK")->property("activeFocus").toBool(), true);
        uitest::screenshot(window, "second_start_no_answer");
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(!window->isVisible());
    }

    // Two real programs started in the same instant with the same folders.
    void twoProgramsStartedTogetherLeaveOneRunningWithBothQuickActions() {
        QTemporaryDir root;
        for (const char* sub : {"config/velmora", "runtime", "state", "cache", "home"})
            QVERIFY(QDir(root.path()).mkpath(sub));
        ::chmod(QFile::encodeName(root.filePath("runtime")).constData(), 0700);
        // Onboarding is over, so quick actions are handled.
        QFile seeded(root.filePath("config/velmora/preferences.json"));
        QVERIFY(seeded.open(QIODevice::WriteOnly));
        seeded.write(R"({"version":1,"values":{"intro":true,"isShowCase":true}})");
        seeded.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", root.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", root.filePath("runtime"));
        environment.insert("XDG_STATE_HOME", root.filePath("state"));
        environment.insert("XDG_CACHE_HOME", root.filePath("cache"));
        environment.insert("XDG_DATA_HOME", root.filePath("home/.local/share"));
        environment.insert("HOME", root.filePath("home"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
        QProcess programs[2];
        // Both are fully prepared before either starts, and start() does not wait for the process,
        // so the two launches come as close together as possible.
        for (auto& program : programs) {
            program.setProcessEnvironment(environment);
            program.setProgram(testpaths::appProgram());
            program.setArguments({"--shortcut", "GST"});
        }
        programs[0].start();
        programs[1].start();

        // One hands its quick action over and goes; the other keeps running.
        QTRY_VERIFY_WITH_TIMEOUT(programs[0].state() == QProcess::NotRunning ||
                                     programs[1].state() == QProcess::NotRunning,
                                 30000);
        // Named by outcome, not by start order: second is the one that stopped. Had both stopped,
        // first would be programs[1], and the check below that it still runs would fail.
        QProcess& second = programs[0].state() == QProcess::NotRunning ? programs[0] : programs[1];
        QProcess& first = &second == &programs[0] ? programs[1] : programs[0];
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        // Both quick actions reach the one calculator, which logs each.
        const QString events = root.filePath("state/velmora/events.jsonl");
        // Matches the event's exact text, with no space after the colon, and counts one per line.
        auto count = [&](const QString& event) {
            return lines(events).filter("\"event\":\"" + event + "\"").size();
        };
        // The handed-over action may be logged after its sender has gone, so this count is polled.
        // A single home_screen event then shows that only one program got as far as the home
        // screen.
        QTRY_COMPARE_WITH_TIMEOUT(count("GST_shortCut"), 2, 30000);
        QCOMPARE(count("home_screen"), 1);
        QCOMPARE(first.state(), QProcess::Running);

        // Asks for a normal end instead of killing, and the preferences are read only after the
        // process has gone, when nothing can still be writing them.
        first.terminate();
        QVERIFY(first.waitForFinished(10000));
        // Nothing ran with preferences it could not save, and the launch's writes are there.
        for (auto& program : programs)
            QVERIFY(
                !QString::fromUtf8(program.readAllStandardError()).contains("will not be saved"));
        QFile document(root.filePath("config/velmora/preferences.json"));
        QVERIFY(document.open(QIODevice::ReadOnly));
        // Of the keys checked, only intro was in the seeded file, so the other four must have been
        // written by the programs.
        auto values = nlohmann::json::parse(document.readAll().toStdString())["values"];
        for (const char* key : {"intro", "DarkDefault", "sound", "mode_type", "GSTValue"})
            QVERIFY2(values.contains(key), key);
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
