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
  EXPECT_TRUE(damaged.Message().empty());
  WriteBytes(dir / "custgame.dat", {1, 2, 3});
  WriteBytes(dir / "tolvarcust.dat", {4});
  WriteBytes(dir / "tolvarcust.dat.corrupt", {9});  // an older copy stays
  damaged.Keep(dir / "custgame.dat");
  damaged.Keep(dir / "custgame.dat");
  damaged.Keep(dir / "tolvarcust.dat");
  ASSERT_EQ(damaged.Files().size(), 2u);
  EXPECT_EQ(damaged.Files()[0].Copy, dir / "custgame.dat.corrupt");
  EXPECT_EQ(ReadBytes(dir / "custgame.dat.corrupt"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(damaged.Files()[1].Copy, dir / "tolvarcust.dat.corrupt2");
  EXPECT_EQ(ReadBytes(dir / "tolvarcust.dat.corrupt"), std::vector<uint8_t>{9});
  EXPECT_EQ(ReadBytes(dir / "tolvarcust.dat.corrupt2"), std::vector<uint8_t>{4});
  EXPECT_TRUE(damaged.Contains(dir / "custgame.dat"));
  const std::string text = damaged.Message();
  for (const char* name : {"custgame.dat", "custgame.dat.corrupt", "tolvarcust.dat.corrupt2"})
    EXPECT_NE(text.find((dir / name).string()), std::string::npos) << name;
}

}  // namespace
}  // namespace quillon::records
