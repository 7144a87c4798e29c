/*
 * Tests the card-set readers in three groups. Resource libraries are written by
 * WriteResourceLibrary and read back through ResourceLibrary::Parse and OpenCardSetLibrary.
 * Folders of numbered picture files with a strings.txt are opened by CardSetFile::Open. Set file
 * names are listed and looked up. The damage tests count on AddressSanitizer to catch any read
 * outside the buffer, while ExpectReadsSafely itself checks only that answers fit inside the file
 * and that the id list stays bounded. The place tests record where a picture lies on disk and
 * expect ReadRcDataPlace to give nothing once that file's time or presence changes.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>

#include "presentation/card_set_file.h"
#include "presentation/resource_library.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// Copies the characters byte for byte with no terminator, so Bytes("joker") is five bytes.
std::vector<uint8_t> Bytes(std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Three RcData entries of different lengths and five set strings; description 2 and the colour
// string are left unset, so later checks can read absent entries.
ResourceLibraryContent SampleContent() {
  ResourceLibraryContent c;
  c.RcData[1] = Bytes("face one");
  c.RcData[53] = Bytes("joker");
  c.RcData[11001] = Bytes("small face one, a little longer");
  c.Strings[kSetNameString] = "Kartensatz";
  c.Strings[kSetNameEnglishString] = "Card set \xC3\xA9t\xC3\xA9";  // UTF-8 survives the UTF-16 table
  c.Strings[kSetInternalIdString] = "42";
  c.Strings[kSetDescription1String] = "First";
  c.Strings[kSetDescription3String] = "Third";
  return c;
}

std::string Text(std::span<const uint8_t> b) { return std::string(b.begin(), b.end()); }

TEST(ResourceLibrary, WhatIsWrittenReadsBack) {
  const auto bytes = WriteResourceLibrary(SampleContent());
  const auto lib = ResourceLibrary::Parse(bytes);
  ASSERT_TRUE(lib);
  EXPECT_EQ(Text(lib->RcData(1)), "face one");
  EXPECT_EQ(Text(lib->RcData(53)), "joker");
  EXPECT_EQ(Text(lib->RcData(11001)), "small face one, a little longer");
  EXPECT_TRUE(lib->RcData(2).empty());
  // The expected ids are ascending, the order of the std::map the content was built from.
  EXPECT_EQ(lib->Ids(kResourceTypeRcData), (std::vector<uint32_t>{1, 53, 11001}));
  EXPECT_EQ(lib->String(kSetNameString), "Kartensatz");
  EXPECT_EQ(lib->String(kSetNameEnglishString), "Card set \xC3\xA9t\xC3\xA9");
  EXPECT_EQ(lib->String(kSetColorsString), std::nullopt);  // same block, empty entry
  EXPECT_EQ(lib->String(1), std::nullopt);                  // no such block

  const auto set = OpenCardSetLibrary(bytes);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->Name("en"), "Card set \xC3\xA9t\xC3\xA9");
  EXPECT_EQ(set->Name("fr"), "Kartensatz");  // no French name: the fallback
  // The stored string "42" is parsed to 42; the colour string is absent, so Number returns the
  // caller's default, here 24.
  EXPECT_EQ(set->Number(kSetInternalIdString, -1), 42);
  EXPECT_EQ(set->Number(kSetColorsString, 24), 24);
  // Descriptions 1 and 3 are joined with ";\n", and the missing description 2 adds no extra
  // separator.
  EXPECT_EQ(set->Description(), "First;\nThird");
}

// Damaged libraries: whatever the reader answers must lie inside the file (AddressSanitizer watches
// the reads), and the walk must stay small.
void ExpectReadsSafely(const std::vector<uint8_t>& bytes) {
  // A library that fails to parse is acceptable; only a successful parse has answers to check.
  const auto lib = ResourceLibrary::Parse(bytes);
  if (!lib) return;
  // A returned span longer than the whole input cannot be a view into it.
  for (uint32_t id : lib->Ids(kResourceTypeRcData)) EXPECT_LE(lib->RcData(id).size(), bytes.size());
  // The strings in this range are read only so the memory checker sees those reads; their values
  // are not compared.
  for (uint32_t id = 6710; id < 6745; ++id) (void)lib->String(id);
  // However corrupt the directory counts, the id list must stay at or below 65536 entries.
  EXPECT_LE(lib->Ids(kResourceTypeRcData).size(), 65536u);
}

TEST(ResourceLibrary, DamagedFilesGiveNothingOrWhatLiesInside) {
  const auto good = WriteResourceLibrary(SampleContent());
  // Truncated anywhere.
  for (std::size_t n = 0; n < good.size(); n += 7) {
    SCOPED_TRACE(n);
    ExpectReadsSafely(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)));
  }
  // Cut inside the last resource's data: that resource is gone, the others stay.
  {
    const std::string_view last = "small face one";
    // Finds where the last resource's bytes begin; keeping at + 5 leaves only "small", so that
    // entry's data runs past the end while the earlier entries stay whole.
    const auto at = std::search(good.begin(), good.end(), last.begin(), last.end());
    ASSERT_NE(at, good.end());
    const auto lib = ResourceLibrary::Parse(std::vector<uint8_t>(good.begin(), at + 5));
    ASSERT_TRUE(lib);
    EXPECT_FALSE(lib->Has(kResourceTypeRcData, 11001));
    EXPECT_EQ(Text(lib->RcData(1)), "face one");
  }
  auto patched = [&](std::size_t at, uint32_t value, int width) {
    std::vector<uint8_t> b = good;
    // Writes value little-endian over width bytes, lowest byte first, so 0xFFFF with width 2 gives
    // FF FF; positions past the end of the file are skipped, not appended.
    for (int k = 0; k < width && at + k < b.size(); ++k) b[at + k] = static_cast<uint8_t>(value >> (8 * k));
    return b;
  };
  // Offsets the cases assume in the layout WriteResourceLibrary produces; if that layout moves,
  // the patches land elsewhere and the cases no longer damage what their names say.
  const std::size_t pe = 0x40, optional = pe + 24, sections = optional + 224, rsrc = 0x200;
  const struct {
    const char* what;
    std::size_t at;
    uint32_t value;
    int width;
  } cases[] = {
      {"header offset past the end", 0x3C, 0xFFFFFFF0u, 4},
      {"header offset inside the DOS header", 0x3C, 0x2, 4},
      {"huge section count", pe + 6, 0xFFFF, 2},
      {"optional header larger than the file", pe + 20, 0xFFFF, 2},
      {"unknown optional header", optional, 0x1234, 2},
      {"no data directories", optional + 92, 0, 4},
      {"huge data directory count", optional + 92, 0xFFFFFFFFu, 4},
      {"resource tree outside every section", optional + 96 + 16, 0x7FFFFFF0u, 4},
      {"section raw data past the end", sections + 20, 0x7FFFFFF0u, 4},
      {"section raw size huge", sections + 16, 0xFFFFFFFFu, 4},
      {"root with huge counts", rsrc + 12, 0xFFFFFFFFu, 4},
      {"type directory offset past the section", rsrc + 20, 0x8FFFFFF0u, 4},
      {"type entry pointing at the root", rsrc + 20, 0x80000000u, 4},
  };
  // SCOPED_TRACE names the case in any failure raised inside ExpectReadsSafely.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectReadsSafely(patched(c.at, c.value, c.width));
  }
  // Every data entry's size made huge: those resources are dropped, nothing is allocated for them.
  {
    std::vector<uint8_t> b = good;
    // The data entry of "face one" is the one whose size field reads 8.
    for (std::size_t at = rsrc; at + 8 <= b.size(); at += 4) {
      // Assembles a little-endian 32-bit value; the top byte is widened to uint32_t first, because
      // shifting a promoted int holding 128 or more left by 24 would overflow.
      const uint32_t size = b[at + 4] | b[at + 5] << 8 | b[at + 6] << 16 | uint32_t{b[at + 7]} << 24;
      if (size == 8 /* "face one" */) {
        for (int k = 0; k < 4; ++k) b[at + 4 + k] = 0xFF;
      }
    }
    const auto damaged = ResourceLibrary::Parse(b);
    ASSERT_TRUE(damaged);
    // The entry with the oversized length is dropped, while "joker", left untouched, still reads
    // back.
    EXPECT_FALSE(damaged->Has(kResourceTypeRcData, 1));
    EXPECT_EQ(Text(damaged->RcData(53)), "joker");
  }
  // Random bytes, and random changes to a good file.
  std::mt19937 random(2024);
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> b = good;
    // One round in ten (300 of 3000) is wholly random bytes, 0 to 2047 long, starting with the MZ
    // executable signature; the other rounds overwrite 1 to 8 random bytes of the good file.
    if (round % 10 == 0) {
      b.resize(random() % 2048);
      for (auto& v : b) v = static_cast<uint8_t>(random());
      if (b.size() > 2) b[0] = 'M', b[1] = 'Z';
    } else {
      for (int k = 0, n = 1 + static_cast<int>(random() % 8); k < n; ++k) b[random() % b.size()] = static_cast<uint8_t>(random());
    }
    ExpectReadsSafely(b);
  }
}

void WriteFile(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(CardSetFolder, NumberedFilesAndAStringsFile) {
  QTemporaryDir tmp;
  const fs::path folder = fs::path(tmp.path().toStdString()) / "scd7";
  fs::create_directories(folder);
  WriteFile(folder / "1.jpg", "jpeg one");
  // The upper-case .BMP and the .jpeg extension are both accepted; readme.jpg has no number and so
  // is ignored.
  WriteFile(folder / "11001.BMP", "bitmap");
  WriteFile(folder / "66.jpeg", "back");
  WriteFile(folder / "readme.jpg", "not a resource");
  WriteFile(folder / "70000.jpg", "number out of range");
  // Mixes a BOM, a comment, CRLF and LF endings, a line without "=", an empty key and a key too
  // large for an id. The test expects the 6738 line for "en" and the 6717 line for "de". " 17 "
  // should read as 17 despite its spaces, and "many" should leave the colour count at its default.
  WriteFile(folder / "strings.txt",
            "\xEF\xBB\xBF# a comment\r\n6717=Blue Set\r\n6738=Blue set\nnot a line\n6726= 17 \n=x\n99999999999=y\n6721=many");
  const auto set = CardSetFile::Open(folder);
  ASSERT_TRUE(set);
  EXPECT_EQ(Text(set->RcData(1)), "jpeg one");
  EXPECT_EQ(Text(set->RcData(11001)), "bitmap");
  EXPECT_EQ(Text(set->RcData(66)), "back");
  EXPECT_FALSE(set->HasRcData(2));
  EXPECT_TRUE(set->RcData(2).empty());
  // 70000 & 0xFFFF is 4464: the out-of-range file must not turn up under its truncated id.
  EXPECT_FALSE(set->HasRcData(70000 & 0xFFFF));
  EXPECT_EQ(set->Name("en"), "Blue set");
  EXPECT_EQ(set->Name("de"), "Blue Set");
  EXPECT_EQ(set->Number(kSetInternalIdString, 0), 17);
  EXPECT_EQ(set->Number(kSetColorsString, 24), 24);  // not a number
}

// A picture's place on disk reads back its bytes while the file is as it was, and nothing once it
// has changed (rewritten, touched, removed), whether the set is a library or a folder.
TEST(CardSetFiles, APicturesPlaceReadsItsBytesUntilTheFileChanges) {
  QTemporaryDir tmp;
  const fs::path root = tmp.path().toStdString();
  const fs::path library = root / "scd4.dll";
  const auto bytes = WriteResourceLibrary(SampleContent());
  std::ofstream(library, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  fs::create_directories(root / "scd5");
  WriteFile(root / "scd5" / "1.jpg", "face one");
  WriteFile(root / "scd5" / "53.jpg", "joker");
  struct Case {
    fs::path set, changed;
  };
  // For a library, the changed file is the library itself; for a folder, the place is the single
  // picture file, so only 1.jpg is touched and then removed.
  for (const Case& c : {Case{library, library}, Case{root / "scd5", root / "scd5" / "1.jpg"}}) {
    SCOPED_TRACE(c.set.string());
    const auto set = CardSetFile::Open(c.set);
    ASSERT_TRUE(set);
    EXPECT_FALSE(set->Place(2));
    const auto one = set->Place(1), joker = set->Place(53);
    ASSERT_TRUE(one && joker);
    EXPECT_EQ(Text(ReadRcDataPlace(*one)), "face one");
    EXPECT_EQ(Text(ReadRcDataPlace(*joker)), "joker");
    // The same size, another time: not the file the place was found in.
    fs::last_write_time(c.changed, fs::last_write_time(c.changed) + std::chrono::hours(1));
    EXPECT_TRUE(ReadRcDataPlace(*one).empty());
    // Once the file is removed, the place still reads nothing instead of failing.
    fs::remove(c.changed);
    EXPECT_TRUE(ReadRcDataPlace(*one).empty());
  }
  // Bytes without a file have no place.
  EXPECT_FALSE(OpenCardSetLibrary(bytes)->Place(1));
}

TEST(CardSetFolder, DamagedStringsFilesAreReadSafely) {
  QTemporaryDir tmp;
  const fs::path folder = fs::path(tmp.path().toStdString()) / "cdeck3";
  fs::create_directories(folder);
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::string junk(random() % 600, '\0');
    // About one character in four is "=", so many lines split into a key and a value; the rest are
    // arbitrary bytes, including NUL and line breaks.
    for (char& c : junk) c = static_cast<char>(random() % 4 == 0 ? '=' : random());
    WriteFile(folder / "strings.txt", junk);
    const auto set = CardSetFile::Open(folder);
    ASSERT_TRUE(set);
    (void)set->Name("en");
    (void)set->Number(kSetColorsString, 24);
    (void)set->Description();
  }
  // Too large to be a strings file: ignored.
  WriteFile(folder / "strings.txt", "6717=Name\n" + std::string(100000, '#'));
  // The file is 100010 bytes long, so even its valid first line is ignored with the rest and the
  // set has an empty name.
  EXPECT_EQ(CardSetFile::Open(folder)->Name("de"), "");
}

TEST(CardSetFiles, NamesListingAndLookup) {
  // 20001 gives scd1.dll, the scd form numbered from 20000 on; 10005 has no file name at all.
  EXPECT_EQ(CardSetFileName(0), "sdeck.dll");
  EXPECT_EQ(CardSetFileName(12), "cdeck12.dll");
  EXPECT_EQ(CardSetFileName(20001), "scd1.dll");
  EXPECT_EQ(CardSetFileName(10005), "");

  QTemporaryDir tmp;
  const fs::path dir = tmp.path().toStdString();
  const auto lib = WriteResourceLibrary(SampleContent());
  // The upper-case file name still counts as a set.
  WriteFile(dir / "SCD1.DLL", std::string(lib.begin(), lib.end()));
  WriteFile(dir / "cdeck2.dll", "");
  fs::create_directories(dir / "scd3");
  fs::create_directories(dir / "Cdeck5");
  for (const char* other : {"sdeck.dll", "vcd1.dll", "cdeck0.dll", "cdeckx.dll", "cdeck3.txt", "scd.dll", "cdeck20000.dll"})
    WriteFile(dir / other, "");
  const auto sets = ListCardSetFiles(dir);
  std::vector<int> ids;
  for (const auto& s : sets) ids.push_back(s.Id);
  // Listed are the empty cdeck2.dll, the Cdeck5 folder, SCD1.DLL and the scd3 folder, in id order;
  // sdeck.dll and the malformed or out-of-range names are left out.
  EXPECT_EQ(ids, (std::vector<int>{2, 5, 20001, 20003}));

  EXPECT_EQ(FindCardSetFile(dir, 20001), dir / "SCD1.DLL");
  EXPECT_EQ(FindCardSetFile(dir, 5), dir / "Cdeck5");
  // The lookup finds sdeck.dll for id 0 even though the listing leaves it out.
  EXPECT_EQ(FindCardSetFile(dir, 0), dir / "sdeck.dll");
  EXPECT_EQ(FindCardSetFile(dir, 20002), std::nullopt);
  EXPECT_EQ(FindCardSetFile(dir / "missing", 2), std::nullopt);
  EXPECT_TRUE(CardSetFile::Open(dir / "SCD1.DLL"));
  EXPECT_FALSE(CardSetFile::Open(dir / "cdeck2.dll"));  // empty: not a library
}

}  // namespace
}  // namespace quillon
