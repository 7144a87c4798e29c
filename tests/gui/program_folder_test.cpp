#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "presentation/program_folder.h"

namespace quillon {
namespace {

TEST(ProgramFolder, FoundBesideTheExecutableInstalledOrInTheBuildTree) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  QDir dir(root.path());
  ASSERT_TRUE(dir.mkpath("prefix/bin"));
  ASSERT_TRUE(dir.mkpath("prefix/share/quillon"));
  ASSERT_TRUE(dir.mkpath("build/share/quillon"));
  ASSERT_TRUE(dir.mkpath("bare"));
  EXPECT_EQ(ProgramFolderFor(dir.filePath("prefix/bin")), dir.filePath("prefix/share/quillon"));
  EXPECT_EQ(ProgramFolderFor(dir.filePath("build")), dir.filePath("build/share/quillon"));
  // Neither exists: the installed place is named, and readers find nothing there.
  EXPECT_EQ(ProgramFolderFor(dir.filePath("bare")), QDir::cleanPath(dir.filePath("share/quillon")));
}

TEST(ProgramFolder, TheEnvironmentNamesAnotherFolder) {
  const QByteArray saved = qgetenv("QUILLON_PROGRAM_FOLDER");
  qputenv("QUILLON_PROGRAM_FOLDER", "/tmp/elsewhere/");
  EXPECT_EQ(ProgramFolder(), "/tmp/elsewhere");
  if (saved.isEmpty()) qunsetenv("QUILLON_PROGRAM_FOLDER");
  else qputenv("QUILLON_PROGRAM_FOLDER", saved);
}

}  // namespace
}  // namespace quillon
