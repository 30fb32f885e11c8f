#include "app/ui/SingleInstance.h"

#include "app/QuickActions.h"

#include <QDir>
#include <QLocalSocket>
#include <QTimer>

#include <unistd.h>

namespace velmora {

namespace {
constexpr qint64 maxMessage = 66; // 64 characters and the line break, plus one to spot more
}

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

QString SingleInstance::defaultName() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return QDir(runtime).filePath("velmora.socket");
    return QStringLiteral("velmora-%1").arg(::getuid());
}

bool SingleInstance::forwardToRunning(const QString& type, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(type.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::listen(std::function<void(const QString&)> received) {
    received_ = std::move(received);
    if (server_.listen(name_))
        return true;
    if (server_.serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // Someone answers there: not ours to take. Nobody answers: a crashed instance's leftover.
    QLocalSocket probe;
    probe.connectToServer(name_);
    if (probe.waitForConnected(200))
        return false;
    QLocalServer::removeServer(name_);
    return server_.listen(name_);
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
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
