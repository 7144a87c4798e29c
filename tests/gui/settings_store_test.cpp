// The settings file: read once, never blocked on, written like the data files (only over a regular
// file or nothing, through a link to a regular file), damage found and kept apart from a failed write,
// and the leftovers of a killed write cleaned at the next start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "io/binary_io.h"
#include "shell/qt_settings_backend.h"

namespace quillon::test {
namespace {

namespace fs = std::filesystem;

class SettingsStore : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Path(const QString& name) const { return dir.filePath(name); }
  fs::path FsPath(const QString& name) const { return QFile::encodeName(Path(name)).toStdString(); }
  void WriteText(const QString& name, const QByteArray& bytes) const {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray ReadText(const QString& name) const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QStringList Names() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
  }
  QTemporaryDir dir;
};

constexpr char kWritten[] = "[Cards]\nGame=108\nSave_On_Exit=1\nVersion=2.4\n\n[Players]\nActive_Player=1\n";

TEST_F(SettingsStore, AFileAsWrittenReadsCleanly) {
  WriteText("Quillon.conf", kWritten);
  QtSettingsBackend store(Path("Quillon.conf"));
  EXPECT_FALSE(store.Damaged());
  EXPECT_EQ(store.Read("Cards", "Save_On_Exit"), "1");
  EXPECT_EQ(store.Read("Players", "Active_Player"), "1");
  store.Write("Cards", "Game", "3");
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(ReadText("Quillon.conf").contains("Game=3\n"));
  // Nothing of the store's own work is left beside the file.
  EXPECT_EQ(Names(), QStringList{"Quillon.conf"});
}

// A file that does not read cleanly is damaged; what could be read of it is kept, and writing the
// settings again succeeds (a damaged file read once is no failed write).
TEST_F(SettingsStore, DamageIsToldAndTheNextWriteSucceeds) {
  const QByteArray whole = kWritten;
  struct Case {
    const char* name;
    QByteArray bytes;
    bool keepsSaveOnExit;  // the value before the damage is still read
  };
  QByteArray zeros(600, '\0');
  QByteArray garbled;
  for (int i = 0; i < 700; ++i) garbled.append(static_cast<char>((i * 7919 + 13) % 256));
  const Case cases[] = {
      {"cut in a line", whole.left(whole.indexOf("Version=") + 4), true},
      {"cut in a section name", whole.left(whole.indexOf("[Players]") + 4), true},
      {"zeros", zeros, false},
      {"random bytes", garbled, false},
      {"garbled after good lines", whole.left(whole.indexOf("Version=")) + garbled + "\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText("Quillon.conf", c.bytes);
    QtSettingsBackend store(Path("Quillon.conf"));
    EXPECT_TRUE(store.Damaged());
    if (c.keepsSaveOnExit) {
      EXPECT_EQ(store.Read("Cards", "Save_On_Exit"), "1");
    }
    store.Write("Cards", "Version", "2.4");
    EXPECT_TRUE(store.Flush());
    // What is written now reads cleanly.
    QtSettingsBackend again(Path("Quillon.conf"));
    EXPECT_FALSE(again.Damaged()) << ReadText("Quillon.conf").toStdString();
    EXPECT_EQ(again.Read("Cards", "Version"), "2.4");
  }
}

// A device, a FIFO, a socket's place taken by a folder, a link to nothing or a loop of links, in the
// file's place or behind a link: the start is not blocked, nothing is read, the write is refused and
// what stands there stays as it was; no temporary file is left.
TEST_F(SettingsStore, WhatIsNotARegularFileIsNeitherReadNorReplaced) {
  struct Case {
    const char* name;
    std::function<bool(const fs::path&)> make;
  };
  const Case cases[] = {
      {"device",  // a private node with the zero device's numbers, never a real /dev node
       [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0; }},
      {"fifo", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
      {"folder", [](const fs::path& p) { return fs::create_directory(p); }},
      {"dangling link",
       [](const fs::path& p) {
         fs::create_symlink(p.parent_path() / "nothing", p);
         return true;
       }},
      {"link loop",
       [](const fs::path& p) {
         fs::create_symlink("loop-b", p);
         fs::create_symlink(p.filename(), p.parent_path() / "loop-b");
         return true;
       }},
  };
  for (const Case& c : cases) {
    for (const bool throughLink : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (throughLink ? " behind a link" : ""));
      QDir(dir.path()).removeRecursively();
      QDir().mkpath(dir.path());
      const fs::path thing = throughLink ? FsPath("elsewhere") : FsPath("Quillon.conf");
      if (!c.make(thing)) {
        std::printf("(%s cannot be made here: %s; not tried)\n", c.name, std::strerror(errno));
        continue;
      }
      if (throughLink) fs::create_symlink(thing, FsPath("Quillon.conf"));
      const fs::file_type before = fs::symlink_status(thing).type();
      const QStringList namesBefore = Names();
      QtSettingsBackend store(Path("Quillon.conf"));
      EXPECT_TRUE(store.Damaged());
      EXPECT_TRUE(store.Refused());
      EXPECT_FALSE(store.Read("Cards", "Game").has_value());
      store.Write("Cards", "Game", "3");
      EXPECT_FALSE(store.Flush());
      EXPECT_EQ(fs::symlink_status(thing).type(), before);
      EXPECT_EQ(Names(), namesBefore);
    }
  }
}

// A settings file kept elsewhere behind a link is read and written there; the link stays.
TEST_F(SettingsStore, ALinkToARegularFileIsWrittenThrough) {
  QDir().mkpath(Path("kept"));
  WriteText("kept/Quillon.conf", kWritten);
  fs::create_symlink(FsPath("kept/Quillon.conf"), FsPath("Quillon.conf"));
  QtSettingsBackend store(Path("Quillon.conf"));
  EXPECT_FALSE(store.Damaged());
  EXPECT_EQ(store.Read("Cards", "Game"), "108");
  store.Write("Cards", "Game", "3");
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(FsPath("Quillon.conf"))));
  EXPECT_TRUE(ReadText("kept/Quillon.conf").contains("Game=3\n"));
}

// What a killed write left beside the file is removed when the store opens: the temporary files and a
// lock whose program is gone; a running program's lock, the settings and their damaged copies stay.
TEST_F(SettingsStore, LeftoversOfAKilledWriteAreRemoved) {
  WriteText("Quillon.conf", kWritten);
  for (const char* name : {"Quillon.conf.Ab12Cd", "Quillon.conf.xYz987", "Quillon.conf.tmp"})
    WriteText(name, "[Cards]\n");
  WriteText("Quillon.conf.corrupt", "kept");
  WriteText("Other.conf.Ab12Cd", "not ours");
  // A lock naming a process that has ended.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  WriteText("Quillon.conf.lock", QByteArray::number(child) + "\ngui_tests\n\n");
  EXPECT_EQ(RemoveLeftoverSettingsFiles(Path("Quillon.conf")), 4);
  EXPECT_EQ(Names(), (QStringList{"Other.conf.Ab12Cd", "Quillon.conf", "Quillon.conf.corrupt"}));

  // The lock of a program that runs (this one) stays.
  QLockFile running(Path("Quillon.conf.lock"));
  ASSERT_TRUE(running.tryLock(0));
  QtSettingsBackend store(Path("Quillon.conf"));
  EXPECT_TRUE(QFile::exists(Path("Quillon.conf.lock")));
  EXPECT_EQ(store.Read("Cards", "Game"), "108");
}

}  // namespace
}  // namespace quillon::test
