// Starts a program and prints how many milliseconds passed until one of its windows showed a picture
// that is not one flat colour, as the X server sees it: every new top-level window is watched with the
// X DAMAGE extension, and after each reported change the window's pixels are read back.
// Usage: first_paint TIMEOUT_MS PROGRAM [ARGUMENTS...]
// Exit status 0 with the time on stdout; 1 when the program ended or the time ran out first.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }  // a watched window may vanish at any time

// True when the window is on screen and its pixels are not all the same.
bool ShowsAPicture(Display* display, Window window) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable || a.width < 2 || a.height < 2)
    return false;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                            AllPlanes, ZPixmap);
  if (!image) return false;
  const unsigned long first = XGetPixel(image, 0, 0);
  bool mixed = false;
  if (image->bits_per_pixel == 32) {
    for (int y = 0; y < a.height && !mixed; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(image->data + static_cast<long>(y) * image->bytes_per_line);
      for (int x = 0; x < a.width; ++x)
        if ((row[x] & 0xFFFFFFu) != (first & 0xFFFFFFu)) {
          mixed = true;
          break;
        }
    }
  } else {
    for (int y = 0; y < a.height && !mixed; ++y)
      for (int x = 0; x < a.width; ++x)
        if (XGetPixel(image, x, y) != first) {
          mixed = true;
          break;
        }
  }
  XDestroyImage(image);
  return mixed;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TIMEOUT_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  const long timeoutMs = std::strtol(argv[1], nullptr, 10);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_paint: no X display\n");
    return 2;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "first_paint: the X server has no DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(IgnoreXErrors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  auto elapsedMs = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  auto finish = [&](int status) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return status;
  };

  pollfd x{ConnectionNumber(display), POLLIN, 0};
  for (;;) {
    while (XPending(display)) {
      XEvent e;
      XNextEvent(display, &e);
      if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
        XDamageCreate(display, e.xcreatewindow.window, XDamageReportNonEmpty);
      } else if (e.type == damageEvent + XDamageNotify) {
        const auto* d = reinterpret_cast<const XDamageNotifyEvent*>(&e);
        XDamageSubtract(display, d->damage, None, None);
        if (ShowsAPicture(display, d->drawable)) {
          std::printf("%.1f\n", elapsedMs());
          std::fflush(stdout);
          return finish(0);
        }
      }
    }
    if (waitpid(child, nullptr, WNOHANG) == child) {
      std::fprintf(stderr, "first_paint: %s ended before it painted\n", argv[2]);
      XCloseDisplay(display);
      return 1;
    }
    const double left = static_cast<double>(timeoutMs) - elapsedMs();
    if (left <= 0) {
      std::fprintf(stderr, "first_paint: nothing painted within %ld ms\n", timeoutMs);
      return finish(1);
    }
    poll(&x, 1, static_cast<int>(std::min(left, 20.0)) + 1);
  }
}
