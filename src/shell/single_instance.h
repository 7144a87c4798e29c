#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <memory>

namespace quillon {

// One Quillon per data folder: the first instance holds a lock file beside the data and listens on a
// local socket in a folder only this user can use (see ServerPath); a later start sends it "QUILLON"
// (come to the front) or "TOLVARTERMINATE" (close) and ends. Only a peer running as the same user is
// heard.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kActivate = "QUILLON";
  static constexpr const char* kTerminate = "TOLVARTERMINATE";

  explicit SingleInstance(QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the instance lock in the data folder (a stale lock of a killed process is taken over) and
  // starts listening. False when another instance runs on that data folder.
  bool TryBecomePrimary(const QString& dataFolder);
  // Whether the socket is listening (a failure is reported on stderr; the instance runs without it).
  bool IsListening() const { return server_.isListening(); }
  // Sends a message to the instance running on the data folder; false when none answered.
  static bool SendToPrimary(const char* message, const QString& dataFolder, int timeoutMs = 1000);
  // Stops listening and gives the lock up (before this instance starts its successor).
  void Release();

  // The socket's full path, in a folder that belongs to this user and that no one else can enter:
  // XDG_RUNTIME_DIR when it is such a folder; else the data folder when it is one (and its path is
  // short enough for a socket); else a fresh folder made in the temporary folder, whose name is
  // recorded in the data folder for the later starts. Nothing in the shared temporary folder that
  // another user could make first is ever used. With create false (a later start) no folder is made.
  // Empty when there is no such folder.
  static QString ServerPath(const QString& dataFolder, bool create = false);
  // True when the peer of the connected local socket runs as this process's user.
  static bool PeerIsSameUser(qintptr socketDescriptor);

 signals:
  void activateRequested();
  void terminateRequested();

 private:
  void OnConnection();
  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
};

}  // namespace quillon
