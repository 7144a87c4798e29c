#include "shell/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include "presentation/program_folder.h"

namespace quillon {

namespace {

// The player's own folder: made 0700 (its parents as usual), and an existing one of this user that is
// no link made 0700 too, so that another user of the machine reads nothing of it.
void MakePrivateFolder(const QString& folder) {
  const QFileInfo info(folder);
  QDir().mkpath(info.absolutePath());
  const QByteArray path = QFile::encodeName(folder);
  ::mkdir(path.constData(), 0700);
  struct stat st {};
  if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077))
    ::chmod(path.constData(), st.st_mode & 0700);
}

}  // namespace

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
  MakePrivateFolder(p.DataFolder);
  MakePrivateFolder(QFileInfo(p.SettingsFile).absolutePath());
  QDir dir;
  for (const char* sub : {"/Decks", "/Backgrounds", "/Games"}) dir.mkpath(p.DataFolder + sub);
  return p;
}

}  // namespace quillon
