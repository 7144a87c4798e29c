// Not a test by itself: the child process of the first-start test. It starts the window once on an
// offscreen screen of the given size, with the data and settings folders of XDG_DATA_HOME and
// XDG_CONFIG_HOME, and prints what the screen decided, then what the close wrote:
//   first_start_driver WIDTHxHEIGHT
// prints "screen W", "large buttons 0|1", "icon size N", "card size N" and, after the close,
// "stored large buttons 0|1" and "stored card size N".
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>

#include <cstdio>
#include <string>

#include "shell/main_tool_bar.h"
#include "shell/main_window.h"
#include "shell/paths.h"
#include "shell/qt_settings_backend.h"

using namespace quillon;

int main(int argc, char** argv) {
  const QString screen = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("1024x768");
  const QString config = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("screen.json");
  QDir().mkpath(QFileInfo(config).path());
  QFile json(config);
  if (!json.open(QIODevice::WriteOnly)) return 2;
  json.write(QString(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1, "height": %2,)"
                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                 .arg(screen.section('x', 0, 0), screen.section('x', 1, 1))
                 .toUtf8());
  json.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quillon");
  QApplication::setOrganizationName("Quillon");

  const AppPaths paths = AppPaths::Resolve();
  {
    QtSettingsBackend store(paths.SettingsFile);
    store.Write("Cards", "Confirm_On_Exit", "0");
    TMain_F window(paths, store);
    window.show();
    std::printf("screen %d\n", QGuiApplication::primaryScreen()->geometry().width());
    std::printf("large buttons %d\n", window.settings().Bool("Large Buttons") ? 1 : 0);
    std::printf("icon size %d\n", window.ToolBar()->iconSize().width());
    std::printf("card size %d\n", window.settings().Int("CardSize"));
    window.close();
  }
  QtSettingsBackend stored(paths.SettingsFile);
  std::printf("stored large buttons %s\n", stored.Read("Cards", "Large Buttons").value_or("none").c_str());
  std::printf("stored card size %s\n", stored.Read("Cards", "CardSize").value_or("none").c_str());
  return 0;
}
