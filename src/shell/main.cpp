// Quillon: start-up, the single-instance rule and the command line.
#include <QApplication>
#include <QProcess>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "config/settings.h"
#include "shell/interface_style.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/paths.h"
#include "shell/qt_settings_backend.h"
#include "shell/single_instance.h"
#include "shell/stop_request.h"

int main(int argc, char* argv[]) {
  using namespace quillon;
  QElapsedTimer sinceStart;
  sinceStart.start();
  const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

  QApplication app(argc, argv);
  QApplication::setApplicationName("Quillon");
  QApplication::setOrganizationName("Quillon");

  if (first.compare("-STOP", Qt::CaseInsensitive) == 0) {
    SingleInstance::SendToPrimary(SingleInstance::kTerminate);
    return 0;
  }
  const AppPaths paths = AppPaths::Resolve();
  SingleInstance instance;
  if (!instance.TryBecomePrimary(paths.DataFolder)) {
    SingleInstance::SendToPrimary(SingleInstance::kActivate);
    return 0;
  }
  QtSettingsBackend store(paths.SettingsFile);
  if (first.compare("/CLEAR", Qt::CaseInsensitive) == 0) {
    Settings::Clear(store);
    return 0;
  }

  ApplyInterfaceStyle(store);
  ReadLanguageExtension(store, LanguageFileOf(QCoreApplication::applicationFilePath()));

  // A stop request is heard from the start: one that arrives while start-up shows a message (a
  // damaged statistics file, say) dismisses it, and the program ends before anything is written.
  bool stoppedWhileStarting = false;
  QTimer dismisser;
  QObject::connect(&dismisser, &QTimer::timeout, &DismissOpenDialogs);
  const QMetaObject::Connection early = QObject::connect(&instance, &SingleInstance::terminateRequested, [&] {
    stoppedWhileStarting = true;
    DismissOpenDialogs();
    dismisser.start(10);  // and every message start-up still shows
  });
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  TMain_F window(paths, store, arguments);
  QObject::disconnect(early);
  dismisser.stop();
  if (stoppedWhileStarting) return 0;
  QObject::connect(&instance, &SingleInstance::activateRequested, &window, &TMain_F::Activate);
  QObject::connect(&instance, &SingleInstance::terminateRequested, &window, &TMain_F::Terminate);
  if (window.settings().Bool("RunMaximized"))
    window.showMaximized();
  else
    window.show();
  // For the start-up benchmark: report the time to the first painted table and leave.
  if (std::getenv("QUILLON_EXIT_AFTER_FIRST_PAINT")) {
    QObject::connect(&window.view(), &BoardView::firstTablePainted, &window, [&] {
      std::printf("first-paint-ms %lld\n", static_cast<long long>(sinceStart.elapsed()));
      std::fflush(stdout);
      window.close();
    });
  }
  QTimer::singleShot(0, &window, &TMain_F::DeferredStart);
  const int result = app.exec();
  if (window.RestartRequested()) {
    // The new instance must find the lock free.
    instance.Release();
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
  }
  return result;
}
