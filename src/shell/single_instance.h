#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <memory>

namespace quillon {

// One Quillon per user: the first instance holds a lock file and listens on a local socket; a
// later start sends it "QUILLON" (come to the front) or "TOLVARTERMINATE" (close) and ends.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kActivate = "QUILLON";
  static constexpr const char* kTerminate = "TOLVARTERMINATE";

  explicit SingleInstance(QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the instance lock (a stale lock of a killed process is taken over). False when another
  // instance runs.
  bool TryBecomePrimary();
  // Sends a message to the running instance; false when none answered.
  static bool SendToPrimary(const char* message, int timeoutMs = 1000);

  static QString ServerName();

 signals:
  void activateRequested();
  void terminateRequested();

 private:
  void OnConnection();
  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
};

}  // namespace quillon
