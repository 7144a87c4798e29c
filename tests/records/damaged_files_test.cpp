/*
 * Checks that DamagedFiles copies a damaged file aside under a ".corrupt" name, skipping to a
 * numbered name when that copy already exists, and lists each path only once. It gathers every
 * kept path into a single message. A folder is recorded as NotAFile with no copy, and a file kept
 * as Unused is copied and named with its reason.
 */
#include "records/damaged_files.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace quillon::records {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(DamagedFiles, CopiedAsideOnceAndToldInOneMessage) {
  TempDir dir;
  DamagedFiles damaged;
  // With nothing kept, the message is empty.
  EXPECT_TRUE(damaged.Message().empty());
  WriteBytes(dir / "custgame.dat", {1, 2, 3});
  WriteBytes(dir / "tolvarcust.dat", {4});
  WriteBytes(dir / "tolvarcust.dat.corrupt", {9});  // an older copy stays
  damaged.Keep(dir / "custgame.dat");
  // Keeping the same path a second time adds no entry and no second copy, so only two entries
  // result.
  damaged.Keep(dir / "custgame.dat");
  damaged.Keep(dir / "tolvarcust.dat");
  ASSERT_EQ(damaged.Files().size(), 2u);
  EXPECT_EQ(damaged.Files()[0].Copy, dir / "custgame.dat.corrupt");
  EXPECT_EQ(ReadBytes(dir / "custgame.dat.corrupt"), (std::vector<uint8_t>{1, 2, 3}));
  // ".corrupt" is already taken by the older copy, so the next name is ".corrupt2", and the older
  // copy keeps its byte 9.
  EXPECT_EQ(damaged.Files()[1].Copy, dir / "tolvarcust.dat.corrupt2");
  EXPECT_EQ(ReadBytes(dir / "tolvarcust.dat.corrupt"), std::vector<uint8_t>{9});
  EXPECT_EQ(ReadBytes(dir / "tolvarcust.dat.corrupt2"), std::vector<uint8_t>{4});
  EXPECT_TRUE(damaged.Contains(dir / "custgame.dat"));
  const std::string text = damaged.Message();
  // The message holds both the original path and the path of its copy.
  for (const char* name : {"custgame.dat", "custgame.dat.corrupt", "tolvarcust.dat.corrupt2"})
    EXPECT_NE(text.find((dir / name).string()), std::string::npos) << name;
}

// A folder where a file belongs is named as such and never copied; a file left unused because of
// another's damage is copied and named with its reason.
TEST(DamagedFiles, FoldersAreNamedAndUnusedFilesCopiedWithTheirReason) {
  TempDir dir;
  // A folder stands where the log file would be.
  std::filesystem::create_directory(dir / "tolvarlog.dat");
  WriteBytes(dir / "assf.lps", {5, 6});
  DamagedFiles damaged;
  damaged.Keep(dir / "tolvarlog.dat");
  // Unused files are undamaged but still copied aside, and their reason is given in the message.
  damaged.Keep(dir / "assf.lps", DamageKind::Unused);
  ASSERT_EQ(damaged.Files().size(), 2u);
  EXPECT_EQ(damaged.Files()[0].Kind, DamageKind::NotAFile);
  // A NotAFile entry has an empty Copy path and no ".corrupt" folder or file is made.
  EXPECT_TRUE(damaged.Files()[0].Copy.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "tolvarlog.dat.corrupt"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "tolvarlog.dat"));
  EXPECT_EQ(ReadBytes(dir / "assf.lps.corrupt"), (std::vector<uint8_t>{5, 6}));
  const std::string text = damaged.Message();
  EXPECT_NE(text.find((dir / "tolvarlog.dat").string() + " (not a file: left as it is)"), std::string::npos) << text;
  EXPECT_NE(text.find((dir / "assf.lps").string() + " (not used this time: it depends on a damaged file)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find((dir / "assf.lps.corrupt").string()), std::string::npos) << text;
  // Only the folder counts as not a file; a regular file and a missing path both give false.
  EXPECT_TRUE(IsNotAFile(dir / "tolvarlog.dat"));
  EXPECT_FALSE(IsNotAFile(dir / "assf.lps"));
  EXPECT_FALSE(IsNotAFile(dir / "missing"));
}

}  // namespace
}  // namespace quillon::records
