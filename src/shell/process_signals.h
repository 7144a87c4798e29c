#pragma once

// The signals that ask the program to end (SIGTERM at shut-down, SIGHUP when the terminal or session
// goes, SIGINT for Ctrl+C) are handed to the event loop through a pipe, so that the window closes as
// it would for "-STOP": the close sequence runs and the data is written. A second such signal while
// the first is being handled ends the program at once. A hang-up ignored by the starter ("nohup")
// stays ignored. SIGXFSZ is ignored: a write past the file size limit then fails like a write to a
// full disk and is reported, instead of killing the program.

#include <QObject>

class QSocketNotifier;

namespace quillon {

// Ignores SIGXFSZ (see above).
void IgnoreFileSizeSignal();

class EndSignals : public QObject {
  Q_OBJECT
 public:
  // Installs the handlers of SIGTERM, SIGHUP and SIGINT; one object per process.
  explicit EndSignals(QObject* parent = nullptr);
  ~EndSignals() override;

 signals:
  // From the event loop, once for the first signal.
  void endRequested(int signal);

 private:
  void OnReadable();
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace quillon
