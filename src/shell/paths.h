#pragma once

#include <QString>

namespace quillon {

// Where Quillon keeps its data and settings. Both honour XDG_DATA_HOME and XDG_CONFIG_HOME.
struct AppPaths {
  QString DataFolder;     // ~/.local/share/Quillon
  QString SettingsFile;   // ~/.config/Quillon/Quillon.conf
  QString ProgramFolder;  // read-only data installed with the program (presentation/program_folder.h)
  QString PictureSourceFolder;

  QString Data(const QString& name) const { return DataFolder + '/' + name; }

  // Computes the paths and creates the data folder and its subfolders and the settings folder when
  // missing, the data and settings folders private to the player (0700). Failures are ignored: every
  // loader treats a missing file as empty.
  static AppPaths Resolve();
};

}  // namespace quillon
