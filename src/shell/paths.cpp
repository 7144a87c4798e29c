#include "shell/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "presentation/program_folder.h"

namespace quillon {

AppPaths AppPaths::Resolve() {
  AppPaths p;
  p.DataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Quillon";
  p.SettingsFile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quillon/Quillon.conf";
  p.ProgramFolder = quillon::ProgramFolder();
  // Pictures are added from the desktop's pictures folder, or the home folder where there is none.
  p.PictureSourceFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (p.PictureSourceFolder.isEmpty() || !QFileInfo(p.PictureSourceFolder).isDir())
    p.PictureSourceFolder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
  if (p.PictureSourceFolder.isEmpty()) p.PictureSourceFolder = p.ProgramFolder;
  QDir dir;
  for (const char* sub : {"", "/Decks", "/Backgrounds", "/Games"}) dir.mkpath(p.DataFolder + sub);
  return p;
}

}  // namespace quillon
