#pragma once
// One Velmora per user. Whether this process is the first is settled at once by an exclusive
// lock next to the socket, so two programs started in the same instant cannot both win. The
// first listens on a local socket that only this user can reach; a later `velmora [--shortcut
// TYPE]` hands its quick-action type (or nothing, to bring the window forward) to it and exits.
// Both ends check that the other runs as the same user. A message is one line of at most 64
// well-formed characters; anything else is dropped.

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

namespace velmora {

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // `name`: the socket's path; the lock is `name` + ".lock". defaultName() for the application.
    explicit SingleInstance(QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // $XDG_RUNTIME_DIR/velmora.socket when that folder is this user's with mode 0700, or else
    // the same in a folder of our own, private to the user, under the user's cache folder.
    static QString defaultName();

    // Takes the lock; true when this is the first instance, which keeps the lock while it runs.
    bool claim();

    // Sends `type` ("" = just show the window) to the first instance, waiting up to `timeoutMs`
    // for it to listen (it may have started a moment ago). True when it took the message.
    bool forwardToRunning(const QString& type, int timeoutMs = 10000);

    // Claims the lock if not yet done and starts listening; a socket left by a crashed instance
    // is replaced. `received` runs on this thread with each well-formed message ("" = show the
    // window). False when another instance holds the lock or the socket cannot be made.
    bool listen(std::function<void(const QString&)> received);

private:
    void accept();

    QString name_;
    int lockFd_ = -1;
    QLocalServer server_;
    std::function<void(const QString&)> received_;
};

} // namespace velmora
