#pragma once
// The real program started by a test with a home of its own: its settings, state, data, cache
// and runtime folders all inside `home`, so that a test never reads or writes the person's own.
// The runtime folder is made private, as the program wants it.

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

} // namespace velmora::uitest
