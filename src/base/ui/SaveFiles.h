#pragma once
// The names a save sheet deals in: a name a person typed, made into a file in the chosen folder,
// and a name to offer that no file there has yet.

#include <QObject>
#include <QStandardPaths>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velmora {

class SaveFiles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The file `name` stands for in `folder`, with `.suffix` added unless the name ends in it;
    // empty for a blank name or one that would leave the folder.
    Q_INVOKABLE static QUrl fileNamed(const QUrl& folder, const QString& name,
                                      const QString& suffix);
    // True for any entry at that name: a file, a folder, or a link, even a dangling one.
    Q_INVOKABLE static bool exists(const QUrl& file);
    // "stem.suffix", or the first of "stem-2.suffix", "stem-3.suffix"… that `folder` lacks.
    Q_INVOKABLE static QString unusedName(const QUrl& folder, const QString& stem,
                                          const QString& suffix);
    // The user's folder of that kind (Documents, Pictures), made when it is missing, so that a
    // save offers the folder the person expects; the home folder when it cannot be made.
    static QString userFolder(QStandardPaths::StandardLocation kind);
};

} // namespace velmora
