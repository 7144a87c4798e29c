#include "shell/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace quillon {

namespace {

QString LockPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir + QString("/quillon-%1.lock").arg(::getuid());
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
}

SingleInstance::~SingleInstance() { server_.close(); }

QString SingleInstance::ServerName() { return QString("quillon-%1").arg(::getuid()); }

bool SingleInstance::TryBecomePrimary() {
  lock_ = std::make_unique<QLockFile>(LockPath());
  lock_->setStaleLockTime(0);
  if (!lock_->tryLock(0)) {
    // A lock whose owner is gone (killed) is stale: take it over.
    if (lock_->error() == QLockFile::LockFailedError && lock_->removeStaleLockFile() && lock_->tryLock(0)) {
    } else {
      lock_.reset();
      return false;
    }
  }
  QLocalServer::removeServer(ServerName());
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  server_.listen(ServerName());
  return true;
}

bool SingleInstance::SendToPrimary(const char* message, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(ServerName());
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(message);
  socket.write("\n");
  socket.flush();
  socket.waitForBytesWritten(timeoutMs);
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::OnConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      while (socket->canReadLine()) {
        const QByteArray line = socket->readLine().trimmed();
        // Only the two known words are acted on; anything else is ignored.
        if (line == kActivate) emit activateRequested();
        if (line == kTerminate) emit terminateRequested();
      }
    });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  }
}

}  // namespace quillon
