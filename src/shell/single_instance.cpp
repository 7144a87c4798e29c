#include "shell/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "io/binary_io.h"

namespace quillon {

namespace {

constexpr const char* kLockFileName = "quillon.lock";
constexpr const char* kSocketName = "quillon.socket";
// In the data folder: the private folder made for the socket when neither the runtime folder nor the
// data folder can hold it.
constexpr const char* kSocketFolderRecord = "quillon.socket-folder";
// A message is one short word and a line feed: anything longer is not ours.
constexpr qint64 kMaxMessageBytes = 64;

// A folder that exists (or is created), is no link, belongs to this user and is 0700.
bool IsPrivateFolder(const QByteArray& path, bool create) {
  if (path.isEmpty()) return false;
  if (create) ::mkdir(path.constData(), 0700);
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
}

SingleInstance::~SingleInstance() { server_.close(); }

void SingleInstance::Release() {
  server_.close();
  lock_.reset();
}

QString SingleInstance::ServerPath(const QString& dataFolder, bool create) {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (IsPrivateFolder(runtime, false)) return QString::fromLocal8Bit(runtime) + '/' + kSocketName;
  // A socket's path has a short limit.
  const auto fits = [](const QString& folder) {
    return QFile::encodeName(folder + '/' + kSocketName).size() < static_cast<qsizetype>(sizeof(sockaddr_un::sun_path));
  };
  const QString data = QDir::cleanPath(QDir(dataFolder).absolutePath());
  if (IsPrivateFolder(QFile::encodeName(data), false) && fits(data)) return data + '/' + kSocketName;
  const QString record = data + '/' + kSocketFolderRecord;
  const auto recorded = ReadFilePrefix(QFile::encodeName(record).toStdString(), 4096);
  if (recorded) {
    const QString folder = QString::fromUtf8(reinterpret_cast<const char*>(recorded->data()),
                                             static_cast<qsizetype>(recorded->size())).trimmed();
    if (!folder.isEmpty() && IsPrivateFolder(QFile::encodeName(folder), false) && fits(folder))
      return folder + '/' + kSocketName;
  }
  if (!create) return {};
  QByteArray made = QFile::encodeName(QDir::tempPath() + "/quillon-XXXXXX");
  if (!::mkdtemp(made.data())) return {};
  const QString folder = QFile::decodeName(made);
  const QByteArray line = QFile::encodeName(folder) + '\n';
  if (!fits(folder) || !WriteFileAtomic(QFile::encodeName(record).toStdString(),
                                        std::span(reinterpret_cast<const uint8_t*>(line.constData()), line.size()))) {
    ::rmdir(made.constData());
    return {};
  }
  return folder + '/' + kSocketName;
}

bool SingleInstance::PeerIsSameUser(qintptr socketDescriptor) {
  struct ucred cred {};
  socklen_t size = sizeof cred;
  if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0) return false;
  return size == sizeof cred && cred.uid == ::getuid();
}

bool SingleInstance::TryBecomePrimary(const QString& dataFolder) {
  QDir().mkpath(dataFolder);
  lock_ = std::make_unique<QLockFile>(dataFolder + '/' + kLockFileName);
  lock_->setStaleLockTime(0);
  if (!lock_->tryLock(0)) {
    // A lock whose owner is gone (killed) is stale: take it over.
    if (lock_->error() == QLockFile::LockFailedError && lock_->removeStaleLockFile() && lock_->tryLock(0)) {
    } else {
      lock_.reset();
      return false;
    }
  }
  const QString path = ServerPath(dataFolder, true);
  if (path.isEmpty()) {
    std::fprintf(stderr, "quillon: no private folder for the socket; a second start cannot reach this one\n");
    return true;
  }
  // We hold the lock: a socket left there belongs to a killed instance of ours.
  QLocalServer::removeServer(path);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(path))
    std::fprintf(stderr, "quillon: cannot listen on %s: %s\n", QFile::encodeName(path).constData(),
                 server_.errorString().toLocal8Bit().constData());
  return true;
}

bool SingleInstance::SendToPrimary(const char* message, const QString& dataFolder, int timeoutMs) {
  const QString path = ServerPath(dataFolder);
  if (path.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(timeoutMs)) return false;
  if (!PeerIsSameUser(socket.socketDescriptor())) return false;
  socket.write(message);
  socket.write("\n");
  socket.flush();
  socket.waitForBytesWritten(timeoutMs);
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::OnConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!PeerIsSameUser(socket->socketDescriptor())) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket = QPointer<QLocalSocket>(socket)] {
      if (!socket) return;
      if (socket->bytesAvailable() > kMaxMessageBytes && !socket->canReadLine()) {
        socket->abort();
        return;
      }
      bool activate = false, terminate = false;
      while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(kMaxMessageBytes).trimmed();
        // Only the two known words are acted on; anything else is ignored.
        activate = activate || line == kActivate;
        terminate = terminate || line == kTerminate;
      }
      // The requests are acted on from the event loop, never from inside this socket's handler:
      // closing may open dialogs, and the socket may go away while they are open.
      if (activate) QTimer::singleShot(0, this, &SingleInstance::activateRequested);
      if (terminate) QTimer::singleShot(0, this, &SingleInstance::terminateRequested);
    });
  }
}

}  // namespace quillon
