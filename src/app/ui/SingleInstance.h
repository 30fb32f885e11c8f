#pragma once
// One Velmora per user. The first instance listens on a local socket that only this user can
// reach; a later `velmora [--shortcut TYPE]` hands its quick-action type (or nothing, to bring
// the window forward) to it and exits. A message is one line of at most 64 well-formed
// characters; anything else is dropped.

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

namespace velmora {

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // `name`: the socket's name or path; defaultName() for the application.
    explicit SingleInstance(QString name, QObject* parent = nullptr);

    // $XDG_RUNTIME_DIR/velmora.socket (a folder private to the user), or a per-user name in the
    // temporary folder.
    static QString defaultName();

    // Sends `type` ("" = just show the window) to a running instance. True when one took it.
    bool forwardToRunning(const QString& type, int timeoutMs = 500);

    // Starts listening; a stale socket left by a crashed instance is replaced. `received` runs
    // on this thread with each well-formed message ("" = show the window).
    bool listen(std::function<void(const QString&)> received);

private:
    void accept();

    QString name_;
    QLocalServer server_;
    std::function<void(const QString&)> received_;
};

} // namespace velmora
