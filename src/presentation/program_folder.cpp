#include "presentation/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quillon {

QString ProgramFolderFor(const QString& executableFolder) {
  const QDir exe(executableFolder);
  const QString installed = QDir::cleanPath(exe.filePath("../share/quillon"));
  const QString buildTree = QDir::cleanPath(exe.filePath("share/quillon"));
  if (QFileInfo(installed).isDir()) return installed;
  if (QFileInfo(buildTree).isDir()) return buildTree;
  return installed;
}

QString ProgramFolder() {
  const QString fromEnvironment = qEnvironmentVariable("QUILLON_PROGRAM_FOLDER");
  if (!fromEnvironment.isEmpty()) return QDir::cleanPath(fromEnvironment);
  return ProgramFolderFor(QCoreApplication::applicationDirPath());
}

}  // namespace quillon
