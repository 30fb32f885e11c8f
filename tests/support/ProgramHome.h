#pragma once
// The real program started by a test with a home of its own: its settings, state, data, cache
// and runtime folders all inside `home`, so that a test never reads or writes the person's own.
// The runtime folder is made private, as the program wants it. ScopedHome does the same for the
// test's own process.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

namespace velmora::uitest {

inline void useHome(QProcessEnvironment& environment, const QString& home) {
    const QDir folder(home);
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", folder.filePath("config"));
    environment.insert("XDG_STATE_HOME", folder.filePath("state"));
    environment.insert("XDG_DATA_HOME", folder.filePath("data"));
    environment.insert("XDG_CACHE_HOME", folder.filePath("cache"));
    const QString runtime = folder.filePath("runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert("XDG_RUNTIME_DIR", runtime);
}

// This test process itself with `home` as its home (and its settings under it), so that the
// user folders it looks up (Documents, Pictures) are the test's; the old values come back when
// it goes.
class ScopedHome {
public:
    explicit ScopedHome(const QString& home)
        : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", QDir(home).filePath(".config").toUtf8());
    }
    ~ScopedHome() {
        qputenv("HOME", oldHome_);
        if (oldConfig_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

private:
    QByteArray oldHome_;
    QByteArray oldConfig_;
};

} // namespace velmora::uitest
