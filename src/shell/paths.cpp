#include "shell/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "presentation/program_folder.h"

namespace quillon {

AppPaths AppPaths::Resolve() {
  AppPaths p;
  p.DataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Quillon";
  p.SettingsFile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quillon/Quillon.conf";
  p.ProgramFolder = quillon::ProgramFolder();
  p.PictureSourceFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (p.PictureSourceFolder.isEmpty()) p.PictureSourceFolder = p.ProgramFolder;
  QDir dir;
  for (const char* sub : {"", "/Decks", "/Backgrounds", "/Games"}) dir.mkpath(p.DataFolder + sub);
  return p;
}

}  // namespace quillon
