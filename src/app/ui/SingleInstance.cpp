#include "app/ui/SingleInstance.h"

#include "app/QuickActions.h"
#include "base/UserFolders.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr qint64 maxMessage = 66; // 64 characters and the line break, plus one to spot more

// Whether the process at the other end of a connected local socket runs as this user. Socket
// permissions alone do not settle it: another user could have made the socket in a folder we
// did not make, or be let in by a folder opened up by mistake.
bool peerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           peer.uid == ::getuid();
}

// A folder of ours that only this user can enter; empty when it cannot be made so.
QString privateFolder(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return {};
    if ((info.st_mode & 0077) != 0 && ::chmod(path.c_str(), 0700) != 0)
        return {};
    return QString::fromStdString(path.string());
}

// Whether `path` is a folder of this user's that no one else may enter, as the runtime folder
// must be: after su or sudo -E it may still name another user's, who could then hold the lock.
bool ownPrivateFolder(const QString& path) {
    struct stat info {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 0777) == 0700;
}

} // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::~SingleInstance() {
    server_.close();
    if (lockFd_ >= 0)
        ::close(lockFd_); // lets the next instance be the first
}

QString SingleInstance::defaultName() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString folder = ownPrivateFolder(runtime) ? runtime : privateFolder(cacheFolder());
    // Should even that fail, the socket cannot be made and the lock alone keeps one instance.
    return QDir(folder.isEmpty() ? QString::fromStdString(cacheFolder().string()) : folder)
        .filePath("velmora.socket");
}

bool SingleInstance::claim() {
    if (lockFd_ >= 0)
        return true;
    const QByteArray lockPath = QFile::encodeName(name_ + ".lock");
    int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    lockFd_ = fd;
    return true;
}

bool SingleInstance::forwardToRunning(const QString& type, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(name_);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            if (!peerIsThisUser(socket)) {
                qWarning("velmora: the instance socket %s belongs to another user; nothing sent",
                         qPrintable(name_));
                return false;
            }
            socket.write(type.toUtf8() + '\n');
            if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
                return false;
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(static_cast<int>(deadline.remainingTime()));
            return true;
        }
        // The first instance may not listen yet: it made its claim a moment ago.
        if (deadline.remainingTime() < 50)
            return false;
        QThread::msleep(50);
    }
}

bool SingleInstance::listen(std::function<void(const QString&)> received) {
    if (!claim())
        return false;
    received_ = std::move(received);
    if (server_.listen(name_))
        return true;
    if (server_.serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // The lock is ours, so whatever is there was left by an instance that is gone.
    QLocalServer::removeServer(name_);
    return server_.listen(name_);
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            qWarning("velmora: ignored a connection from another user");
            socket->abort();
            continue;
        }
        // A client that never finishes its line is cut off.
        QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() >= maxMessage)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(maxMessage).trimmed();
            socket->disconnectFromServer();
            const std::string type = line.toStdString();
            if (type.empty() || isWellFormedQuickActionType(type)) {
                if (received_)
                    received_(QString::fromStdString(type));
            } else {
                qWarning("velmora: ignored a malformed quick action from another instance");
            }
        });
    }
}

} // namespace velmora
