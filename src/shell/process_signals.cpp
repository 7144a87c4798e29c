#include "shell/process_signals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace quillon {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
int pipeFds[2] = {-1, -1};
std::atomic<int> signalsSeen{0};  // lock-free, so usable in the handler
static_assert(std::atomic<int>::is_always_lock_free);

// Async-signal-safe: a byte into the pipe; the second signal restores the default action and raises
// itself again, which ends the process however busy the close is.
void OnEndSignal(int sig) {
  if (signalsSeen.fetch_add(1) > 0) {
    std::signal(sig, SIG_DFL);
    ::raise(sig);
    return;
  }
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(sig);
  [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], &byte, 1);
  errno = saved;
}

}  // namespace

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
  if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::OnReadable);
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : kEndSignals) {
    // A hang-up that the starter chose to ignore ("nohup") stays ignored.
    struct sigaction old {};
    if (sig == SIGHUP && ::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    ::sigaction(sig, &action, nullptr);
  }
}

EndSignals::~EndSignals() {
  for (int sig : kEndSignals) {
    struct sigaction current {};
    if (::sigaction(sig, nullptr, &current) == 0 && current.sa_handler == OnEndSignal) std::signal(sig, SIG_DFL);
  }
  delete notifier_;
  for (int& fd : pipeFds) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

void EndSignals::OnReadable() {
  unsigned char byte = 0;
  int first = 0;
  while (::read(pipeFds[0], &byte, 1) == 1)
    if (first == 0) first = byte;
  if (first != 0) emit endRequested(first);
}

}  // namespace quillon
