#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <memory>

namespace quillon {

// One Quillon per data folder: the first instance holds a lock file beside the data and listens on a
// local socket in the user's private runtime folder; a later start sends it "QUILLON" (come to the
// front) or "TOLVARTERMINATE" (close) and ends. Only a peer running as the same user is heard.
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
  // Sends a message to the running instance; false when none answered.
  static bool SendToPrimary(const char* message, int timeoutMs = 1000);
  // Stops listening and gives the lock up (before this instance starts its successor).
  void Release();

  // The socket's full path: in XDG_RUNTIME_DIR when it is a private folder of this user, else in a
  // private 0700 folder of this user in the temporary folder. Empty when no private folder can be had.
  static QString ServerPath();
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
