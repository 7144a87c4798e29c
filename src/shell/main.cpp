// Quillon: start-up, the single-instance rule and the command line.
#include <QApplication>
#include <QProcess>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "config/settings.h"
#include "quillon_version.h"
#include "presentation/program_folder.h"
#include "shell/interface_style.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/paths.h"
#include "shell/qt_settings_backend.h"
#include "shell/single_instance.h"
#include "shell/stop_request.h"

namespace {

constexpr const char* kUsage =
    "Usage: quillon [-u PLAYER] [SAVED-GAME.tolvar]\n"
    "       quillon -STOP | /CLEAR | --help | --version\n"
    "\n"
    "Solitaire card games: Klondike, Spider, FreeCell and thirteen more.\n"
    "\n"
    "  -u PLAYER          play as the named player\n"
    "  SAVED-GAME.tolvar  open a saved game\n"
    "  -STOP              close the running Quillon without asking anything\n"
    "  /CLEAR             reset the settings to their defaults\n"
    "  --help             show this text\n"
    "  --version          show the version\n";

// The application icon the build draws beside the program folder (share/icons/hicolor), else the
// desktop theme's. Up to 256 pixels: the window manager gets every size as one window property, and
// the 512-pixel picture alone would keep a megabyte in memory for a size no window title shows (the
// desktop's launchers take the large icon from the theme).
QIcon ApplicationIcon() {
  QIcon icon;
  const QDir themes(quillon::ProgramFolder() + "/../icons/hicolor");
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString file = themes.filePath(QString("%1x%1/apps/org.quillon.Quillon.png").arg(size));
    if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
  }
  return icon.isNull() ? QIcon::fromTheme("org.quillon.Quillon") : icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace quillon;
  // Answered before anything needs a display.
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--version") {
      std::printf("quillon %s (build %d)\n", kVersion, kBuildNumber);
      return 0;
    }
  }
  QElapsedTimer sinceStart;
  sinceStart.start();
  const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

  QApplication app(argc, argv);
  QApplication::setApplicationName("Quillon");
  QApplication::setOrganizationName("Quillon");
  QApplication::setApplicationVersion(kVersion);
  QGuiApplication::setDesktopFileName("org.quillon.Quillon");
  QApplication::setWindowIcon(ApplicationIcon());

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
  InstallLanguage(ChooseLanguageCode(store, LanguageFileOf(QCoreApplication::applicationFilePath())),
                  TranslationsFolder(paths.ProgramFolder));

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
  // For the end-to-end tests: the menu bar's titles, in the interface language, once the table shows.
  if (std::getenv("QUILLON_PRINT_MENUS")) {
    QObject::connect(&window.view(), &BoardView::firstTablePainted, &window, [&] {
      QStringList titles;
      for (const QAction* a : window.menuBar()->actions())
        if (a->isVisible()) titles << a->text();
      std::printf("menus: %s\n", titles.join('|').toUtf8().constData());
      std::fflush(stdout);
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
