#include "io/binary_io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include "records/record_stream.h"
#include "temp_dir.h"

namespace quillon::records {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(Cp1252, ConvertsBothWays) {
  struct Case {
    std::string utf8;
    std::string ansi;
  };
  const Case cases[] = {
      {"Anna", "Anna"},
      {"J\xC3\xBCrgen", "J\xFCrgen"},  // ü
      {"\xE2\x82\xAC"
       "5",
       "\x80"
       "5"},                         // euro sign
      {"\xC5\x92uvre", "\x8Cuvre"},  // Œ
      {"\xE2\x84\xA2", "\x99"},      // ™
      {"\xC2\x81", "\x81"},          // undefined byte kept as the C1 control
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.ansi) << c.utf8;
    EXPECT_EQ(Cp1252ToUtf8(c.ansi), c.utf8) << c.utf8;
  }
  // Characters without a Windows-1252 form and malformed UTF-8 become '?'.
  EXPECT_EQ(Utf8ToCp1252("\xD0\x9F\xD0\xB0\xD1\x83\xD0\xBA"), "????");  // Cyrillic
  EXPECT_EQ(Utf8ToCp1252("a\xF0\x9F\x98\x80"
                         "b"),
            "a?b");                        // emoji
  EXPECT_EQ(Utf8ToCp1252("x\xC3"), "x?");  // cut sequence
  EXPECT_EQ(Utf8ToCp1252("\xFF"
                         "a"),
            "?a");
  // Every byte survives a round trip.
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, CutCountsWindows1252Characters) {
  EXPECT_EQ(CutToAnsi("\xC3\xBC"
                      "bcdef",
                      3),
            "\xC3\xBC"
            "bc");
  EXPECT_EQ(CutToAnsi("abc", 10), "abc");
}

TEST(Utf16, RoundTripsIncludingSurrogatePairs) {
  const std::string s =
      "K\xC3\xBC"
      "\xF0\x9F\x98\x80"
      "z";
  const std::u16string u = Utf8ToUtf16(s);
  EXPECT_EQ(u.size(), 5u);
  EXPECT_EQ(Utf16ToUtf8(u), s);
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");  // lone surrogate
}

TEST(ByteIO, LittleEndianAndShortStrings) {
  ByteWriter w;
  w.U16(0x0102);
  w.I32(-2);
  w.F64(1.5);
  w.ShortString("abcdef", 4);  // cut to the capacity
  const std::vector<uint8_t> expected = {0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0,   0,   0,  0,
                                         0,    0,    0xF8, 0x3F, 4,    'a',  'b', 'c', 'd'};
  EXPECT_EQ(w.bytes(), expected);

  ByteReader r(w.bytes());
  EXPECT_EQ(r.U16(), 0x0102);
  EXPECT_EQ(r.I32(), -2);
  EXPECT_EQ(r.F64(), 1.5);
  EXPECT_EQ(r.ShortString(4), "abcd");
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.U8(), 0);  // past the end: zero and failed
  EXPECT_FALSE(r.ok());
}

TEST(ByteIO, LengthByteAboveCapacityReadsOnlyTheField) {
  const std::vector<uint8_t> b = {200, 'x', 'y', 'z'};
  ByteReader r(b);
  EXPECT_EQ(r.ShortString(3), "xyz");
  EXPECT_TRUE(r.ok());
}

TEST(Files, AtomicWriteReplacesOrKeepsTheOldFile) {
  TempDir dir;
  const auto file = dir / "f.dat";
  WriteBytes(file, {1, 2, 3});
  const std::vector<uint8_t> next = {9, 9};
  EXPECT_TRUE(WriteFileAtomic(file, next));
  EXPECT_EQ(ReadBytes(file), next);
  EXPECT_FALSE(FileExists(DefaultTempPath(file)));
  // A temporary file that cannot be created: the old content stays.
  EXPECT_FALSE(WriteFileAtomic(file, std::vector<uint8_t>{7}, dir / "missing" / "t.tmp"));
  EXPECT_EQ(ReadBytes(file), next);
}

TEST(Files, RewritesKeepModeAndLinksAndRefuseWhatIsNotAFile) {
  TempDir dir;
  namespace fs = std::filesystem;
  const std::vector<uint8_t> next = {4, 5};
  // The mode the user gave the file stays, for whole-file writes and for record streams.
  const auto stats = dir / "tolvarstatn.dat";
  WriteBytes(stats, {1, 2, 3});
  fs::permissions(stats, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  ASSERT_TRUE(WriteFileAtomic(stats, next));
  EXPECT_EQ(fs::status(stats).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  const auto log = dir / "tolvarlog.dat";
  WriteBytes(log, {1, 2});
  fs::permissions(log, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  ASSERT_TRUE(AppendRecord(log, std::vector<uint8_t>{3, 4}, dir / "tolvarlog.tmp"));
  EXPECT_EQ(ReadBytes(log), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(fs::status(log).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  // A symbolic link keeps pointing where it pointed; the file it names gets the bytes.
  fs::create_directories(dir / "elsewhere");
  const auto target = dir / "elsewhere" / "real.dat";
  WriteBytes(target, {1});
  const auto link = dir / "linked.dat";
  fs::create_symlink(target, link);
  ASSERT_TRUE(WriteFileAtomic(link, next));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(ReadBytes(target), next);
  ASSERT_TRUE(AppendRecord(link, std::vector<uint8_t>{6, 7}, dir / "linked.tmp"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(ReadBytes(target), (std::vector<uint8_t>{4, 5, 6, 7}));
  // A link to nothing is refused: the file it names is not created.
  const auto dangling = dir / "dangling.dat";
  fs::create_symlink(dir / "elsewhere" / "new.dat", dangling);
  EXPECT_FALSE(WriteFileAtomic(dangling, next));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dangling)));
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "elsewhere" / "new.dat")));

  // A FIFO or a folder in the file's place is refused, never replaced.
  const auto fifo = dir / "fifo.dat";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(WriteFileAtomic(fifo, next));
  EXPECT_FALSE(AppendRecord(fifo, std::vector<uint8_t>{1, 2}, dir / "fifo.tmp"));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
  fs::create_directories(dir / "folder.dat");
  EXPECT_FALSE(WriteFileAtomic(dir / "folder.dat", next));
  EXPECT_TRUE(fs::is_directory(dir / "folder.dat"));
  EXPECT_FALSE(fs::exists(dir / "fifo.dat.tmp"));
  // Nor removed, nor a link to one or a link that leads nowhere: only a file or a link to a file goes.
  const auto toFolder = dir / "to-folder.dat";
  fs::create_symlink(dir / "folder.dat", toFolder);
  RemoveFile(fifo);
  RemoveFile(dir / "folder.dat");
  RemoveFile(toFolder);
  RemoveFile(dangling);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
  EXPECT_TRUE(fs::is_directory(dir / "folder.dat"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(toFolder)));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dangling)));
  RemoveFile(link);
  EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
  EXPECT_TRUE(fs::exists(target));
}

// What stands at a path after its links, and the rule every write and read follows: only a regular
// file (or nothing, for a write) is used; anything else stays exactly what it was, through a link too.
TEST(Files, OnlyRegularFilesAreWrittenOrRead) {
  namespace fs = std::filesystem;
  TempDir dir;
  const std::vector<uint8_t> bytes = {4, 5};
  struct Case {
    std::string name;
    PathKind kind;
    std::function<bool(const fs::path&)> make;  // false: this system cannot make it (skipped)
  };
  const Case cases[] = {
      {"device", PathKind::Device,
       // A private node (the zero device's numbers) in the test's own folder, never a real /dev node.
       [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0; }},
      {"fifo", PathKind::Fifo, [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
      {"folder", PathKind::Folder, [](const fs::path& p) { return fs::create_directory(p); }},
      {"dangling", PathKind::DanglingLink,
       [&](const fs::path& p) {
         fs::create_symlink(dir / "nothing-here", p);
         return true;
       }},
      {"loop", PathKind::LinkLoop,
       [](const fs::path& p) {
         fs::create_symlink(p.filename().string() + ".back", p);
         fs::create_symlink(p.filename(), p.string() + ".back");
         return true;
       }},
  };
  for (const Case& c : cases) {
    for (const bool throughLink : {false, true}) {
      SCOPED_TRACE(c.name + (throughLink ? " through a link" : ""));
      const fs::path thing = dir / (c.name + (throughLink ? "-target" : ".dat"));
      if (!c.make(thing)) {
        std::printf("(%s cannot be made here: %s; not tried)\n", c.name.c_str(), std::strerror(errno));
        continue;
      }
      const fs::path file = throughLink ? dir / (c.name + "-link.dat") : thing;
      if (throughLink) fs::create_symlink(thing, file);
      const fs::file_type before = fs::symlink_status(thing).type();
      EXPECT_EQ(KindAfterLinks(file), c.kind);
      EXPECT_FALSE(WritableKind(KindAfterLinks(file)));
      EXPECT_FALSE(WriteFileAtomic(file, bytes));
      EXPECT_FALSE(AppendRecord(file, bytes, dir / "append.tmp"));
      EXPECT_THROW(TRecordStream(file, 2, RecordStreamMode::Create), ERecordStream);
      // Reading never blocks on a FIFO or takes bytes from a device.
      EXPECT_FALSE(ReadWholeFile(file).has_value());
      EXPECT_FALSE(ReadFilePrefix(file, 4).has_value());
      EXPECT_EQ(OpenRegularFile(file), nullptr);
      EXPECT_EQ(fs::symlink_status(thing).type(), before);
      if (throughLink) {
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
      }
    }
  }
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  EXPECT_EQ(KindAfterLinks(dir / "none.dat"), PathKind::Missing);
}

// The target is checked again when the write ends: something other than a regular file put in its
// place while the temporary file was written is not replaced.
TEST(Files, TheTargetIsCheckedAgainWhenTheWriteEnds) {
  namespace fs = std::filesystem;
  TempDir dir;
  const auto file = dir / "tolvarstatn.dat";
  const auto target = ResolveWriteTarget(file);
  ASSERT_TRUE(target);
  WriteBytes(target->Temp, {1, 2});
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_FALSE(ReplaceWithTemp(*target));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(file)));
  EXPECT_FALSE(fs::exists(target->Temp));
}

// A temporary file that is a link (left there, or put there) is never written through.
TEST(Files, ALinkUnderTheTemporaryNameIsNotWrittenThrough) {
  namespace fs = std::filesystem;
  TempDir dir;
  const auto victim = dir / "victim";
  WriteBytes(victim, {9, 9, 9});
  fs::create_symlink(victim, dir / "tolvarstatn.dat.tmp");
  ASSERT_TRUE(WriteFileAtomic(dir / "tolvarstatn.dat", std::vector<uint8_t>{1}));
  fs::create_symlink(victim, dir / "tolvarlog.tmp");
  ASSERT_TRUE(AppendRecord(dir / "tolvarlog.dat", std::vector<uint8_t>{2}, dir / "tolvarlog.tmp"));
  EXPECT_EQ(ReadBytes(victim), (std::vector<uint8_t>{9, 9, 9}));
  EXPECT_EQ(ReadBytes(dir / "tolvarstatn.dat"), (std::vector<uint8_t>{1}));
  EXPECT_EQ(ReadBytes(dir / "tolvarlog.dat"), (std::vector<uint8_t>{2}));
}

TEST(Files, LeftoverTemporaryFilesAreRemoved) {
  TempDir dir;
  WriteBytes(dir / "tolvarlog.tmp", {1});
  WriteBytes(dir / "tolvarstatn.dat.tmp", {1});
  WriteBytes(dir / "tolvarstatn.dat", {2});
  std::filesystem::create_directories(dir / "Games.tmp");
  EXPECT_EQ(RemoveLeftoverTempFiles(dir.path()), 2);
  EXPECT_FALSE(FileExists(dir / "tolvarlog.tmp"));
  EXPECT_FALSE(FileExists(dir / "tolvarstatn.dat.tmp"));
  EXPECT_TRUE(FileExists(dir / "tolvarstatn.dat"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Games.tmp"));
}

TEST(Files, PrefixAndSizeLimit) {
  TempDir dir;
  const auto file = dir / "f.dat";
  WriteBytes(file, {1, 2, 3, 4, 5});
  EXPECT_EQ(ReadFilePrefix(file, 2), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(ReadFilePrefix(file, 99)->size(), 5u);
  EXPECT_FALSE(ReadWholeFile(file, 4).has_value());
  EXPECT_FALSE(ReadWholeFile(dir / "none").has_value());
}

TEST(RecordStream, NumberingSeekAndPrevious) {
  TempDir dir;
  const auto file = dir / "r.dat";
  WriteBytes(file, {1, 1, 2, 2, 3, 3, 9});  // three records of 2 bytes and a partial one
  TRecordStream s(file, 2, RecordStreamMode::ReadOnly);
  EXPECT_EQ(s.GetNumRecs(), 3);
  EXPECT_EQ(s.GetCurRec(), 1);
  std::array<uint8_t, 2> buf{};
  s.SeekRec(2, SeekOrigin::Beginning);
  EXPECT_EQ(s.GetCurRec(), 3);
  s.ReadRec(buf);
  EXPECT_EQ(buf[0], 3);
  EXPECT_THROW(s.ReadRec(buf), ERecordStream);  // the partial record is never read
  s.Last();
  s.PreviousRec();
  s.ReadRec(buf);
  EXPECT_EQ(buf[0], 2);
  s.SeekRec(0, SeekOrigin::Beginning);
  try {
    s.PreviousRec();
    FAIL();
  } catch (const ERecordStream& e) {
    EXPECT_STREQ(e.what(), "Cannot read beyond beginning of the  file.");
  }
}

TEST(RecordStream, WritesReachTheFileOnlyAtCommit) {
  TempDir dir;
  const auto file = dir / "r.dat";
  WriteBytes(file, {1, 1, 2, 2, 5});
  {
    TRecordStream s(file, 2, RecordStreamMode::ReadWrite);
    s.AppendRec(std::array<uint8_t, 2>{3, 3});
    // Not committed: the file is as it was and the working copy is gone afterwards.
  }
  EXPECT_EQ(ReadBytes(file), (std::vector<uint8_t>{1, 1, 2, 2, 5}));
  EXPECT_FALSE(FileExists(DefaultTempPath(file)));
  {
    TRecordStream s(file, 2, RecordStreamMode::ReadWrite);
    s.AppendRec(std::array<uint8_t, 2>{3, 3});
    s.SeekRec(0, SeekOrigin::Beginning);
    s.WriteRec(std::array<uint8_t, 2>{7, 7});
    s.Commit();
  }
  // The partial record of the old file was dropped, so the appended one stays aligned.
  EXPECT_EQ(ReadBytes(file), (std::vector<uint8_t>{7, 7, 2, 2, 3, 3}));
  EXPECT_THROW(TRecordStream(dir / "none", 2, RecordStreamMode::ReadWrite), ERecordStream);
  EXPECT_THROW(TRecordStream(dir / "none", 2, RecordStreamMode::ReadOnly), ERecordStream);
}

}  // namespace
}  // namespace quillon::records
