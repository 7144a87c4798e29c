/*
 * Tests the sound-event tables: the default tree of events and their choices, choosing an element,
 * saving and reloading the assignments file, and reading damaged files. Each fixture builds the
 * default tables and loads fake built-in sounds whose frame counts tell which built-in an event
 * holds, so a test can check both the chosen element and the picture actually loaded. Every test
 * works in its own temporary folder, named by process id and test name, that is removed again
 * afterwards.
 */
#include "audio/sound_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "audio/wave.h"
#include "io/binary_io.h"

namespace quillon::audio {
namespace {

namespace fs = std::filesystem;

// Built-in sounds as tiny distinct images: each name gets its own length, so a test can tell which
// one an event holds.
BuiltInSounds FakeBuiltIns() {
  // A known name at index i gives a mono wave of 10 + i frames, e.g. the third name gives 12
  // frames; any other name gives no sound.
  return [](const std::string& name) -> std::optional<std::vector<uint8_t>> {
    const auto& names = BuiltInSoundNames();
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return EncodeWave(1, 8000, 16, std::vector<float>(static_cast<std::size_t>(10 + (it - names.begin())), 0.1f));
  };
}

// An empty image counts as 0 frames. BuiltInFrames repeats the fake's 10 + index rule, so equal
// frame counts show which built-in is loaded.
std::size_t FramesOf(const SoundImage& image) { return image ? CheckWave(*image).Format->Frames() : 0; }
std::size_t BuiltInFrames(const std::string& name) {
  const auto& names = BuiltInSoundNames();
  return 10 + static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

class SoundTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep concurrent runs and separate tests from sharing files;
    // remove_all clears what an earlier crashed run left.
    folder_ = fs::temp_directory_path() / ("quillon-sound-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // LoadAll runs before every test, so each event already holds its default sound.
    tables_ = SoundTables::Defaults();
    tables_.LoadAll(FakeBuiltIns());
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Binary mode keeps "\r\n" and stray bytes exactly as given.
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return folder_ / name;
  }
  // Only event nodes are collected, not the group node, giving event id to chosen element id for
  // whole-table comparisons.
  std::map<int, int> Assignments(const SoundTables& t) const {
    std::map<int, int> out;
    for (const SoundEventRecord& e : t.events)
      if (e.NodeType == kNodeEvent) out[e.id] = e.SoundListID;
    return out;
  }

  fs::path folder_;
  SoundTables tables_;
};

TEST_F(SoundTablesTest, DefaultTablesListEveryEventWithItsChoices) {
  // One group record followed by nine events; 28 elements are three per event plus one more for
  // Turn Stock Card.
  ASSERT_EQ(tables_.events.size(), 10u);
  EXPECT_EQ(tables_.events[0].NodeType, kNodeGroup);
  EXPECT_EQ(tables_.events[0].name, "Game Events");
  ASSERT_EQ(tables_.elements.size(), 28u);
  struct Row {
    int event;
    const char* name;
    std::vector<int> elements;
    std::vector<const char*> builtIns;
    int assigned;
  };
  // Element order per event is silence, then its built-ins, then the file element last; the
  // default is the first built-in. For Turn Stock Card: 7 none, 8 PLYSEL, 9 CARDDEAL, 10 file,
  // assigned 8.
  const Row rows[] = {
      {2, "Card Move", {1, 2, 3}, {"PLYSEL"}, 2},
      {3, "Card Flip", {4, 5, 6}, {"CARDFLIP"}, 5},
      {4, "Turn Stock Card", {7, 8, 9, 10}, {"PLYSEL", "CARDDEAL"}, 8},
      {5, "Start Card Dragging", {11, 12, 13}, {"CARDDRAG"}, 12},
      {6, "Recollect a Deck", {14, 15, 16}, {"COLLECTCARDS"}, 15},
      {7, "Turn a Deck", {17, 18, 19}, {"TURN"}, 18},
      {8, "Shuffle", {20, 21, 22}, {"SHUFFLE"}, 21},
      {9, "Game is Won", {23, 24, 25}, {"PLYWIN"}, 24},
      {10, "You Are Stuck", {26, 27, 28}, {"YOUARESTUCK"}, 27},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const SoundEventRecord* e = tables_.Event(r.event);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, r.name);
    EXPECT_EQ(e->parentid, 1);
    EXPECT_EQ(e->SoundListID, r.assigned);
    const auto elements = tables_.ElementsOf(r.event);
    ASSERT_EQ(elements.size(), r.elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(elements[i]->id, r.elements[i]);
    EXPECT_EQ(elements.front()->sourcetype, kSourceSilence);
    EXPECT_EQ(elements.front()->name, "(None)");
    EXPECT_EQ(elements.back()->sourcetype, kSourceFile);
    EXPECT_EQ(elements.back()->name, "");
    for (std::size_t i = 0; i < r.builtIns.size(); ++i) {
      EXPECT_EQ(elements[i + 1]->value, r.builtIns[i]);
      // A lone built-in is named "Standard Sound"; several are numbered from 1, e.g. "Standard
      // Sound 2" for CARDDEAL.
      EXPECT_EQ(elements[i + 1]->name,
                r.builtIns.size() == 1 ? std::string("Standard Sound") : "Standard Sound " + std::to_string(i + 1));
    }
    EXPECT_EQ(FramesOf(e->SoundResource), BuiltInFrames(r.builtIns[0]));
  }
}

TEST_F(SoundTablesTest, AssignmentsSurviveASaveAndALoad) {
  const fs::path wav = folder_ / "ding.wav";
  // 154 interleaved stereo samples make 77 frames, the count checked after the reload.
  const std::vector<uint8_t> image = EncodeWave(2, 44100, 16, std::vector<float>(2 * 77, 0.2f));
  ASSERT_TRUE(WriteFileAtomic(wav, image));
  // Assign takes an element id, not an event id: 13 is event 5's file element, 9 is event 4's
  // CARDDEAL, 4 is event 3's silence.
  tables_.FileElement(5)->name = tables_.FileElement(5)->value = wav.string();
  tables_.Assign(13, FakeBuiltIns());  // Start Card Dragging: the file
  tables_.Assign(9, FakeBuiltIns());   // Turn Stock Card: "Standard Sound 2"
  tables_.Assign(4, FakeBuiltIns());   // Card Flip: silence
  const fs::path dat = folder_ / "sound.dat";
  // Whatever was in the file before is gone after the save.
  Write("sound.dat", "[99]\r\nselected=none\r\n");
  ASSERT_TRUE(SaveSoundAssignments(dat, tables_));

  const std::string text(reinterpret_cast<const char*>(ReadWholeFile(dat)->data()), fs::file_size(dat));
  // Sections are keyed by event id with CRLF lines; customname is always written, standardname
  // only when a built-in is chosen.
  EXPECT_NE(text.find("[4]\r\ncustomname=\r\nstandardname=CARDDEAL\r\nselected=standard\r\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("[3]\r\ncustomname=\r\nselected=none\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[5]\r\ncustomname=" + wav.string() + "\r\nselected=custom\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("[99]"), std::string::npos);
  // No temporary file may be left beside the saved one.
  EXPECT_FALSE(fs::exists(folder_ / "sound.dat.tmp"));

  SoundTables loaded = SoundTables::Defaults();
  loaded.LoadAll(FakeBuiltIns());
  EXPECT_TRUE(LoadSoundAssignments(dat, loaded, FakeBuiltIns()));
  EXPECT_EQ(Assignments(loaded), Assignments(tables_));
  EXPECT_EQ(loaded.FileElement(5)->value, wav.string());
  EXPECT_EQ(loaded.FileElement(5)->name, wav.string());
  EXPECT_EQ(FramesOf(loaded.Event(5)->SoundResource), 77u);
  EXPECT_EQ(FramesOf(loaded.Event(4)->SoundResource), BuiltInFrames("CARDDEAL"));
  EXPECT_FALSE(loaded.Event(3)->SoundResource);
  // The file is the same when written again.
  EXPECT_EQ(SoundAssignmentsText(loaded), text);
}

TEST_F(SoundTablesTest, EntriesThatNameNothingKeepTheAssignment) {
  // Element 1 is event 2's silence; the broken [2] section must not undo it.
  tables_.Assign(1, FakeBuiltIns());  // Card Move: silence, before the file is read
  const fs::path dat = Write("sound.dat",
                             "[2]\r\ncustomname=\r\nselected=custom\r\n"            // custom without a file
                             "[3]\r\nstandardname=PLYWIN\r\nselected=standard\r\n"  // not one of its sounds
                             "[7]\r\nselected=nonsense\r\n"                         // no standardname
                             "[8]\r\nSelected = None\r\n"                           // case and spaces
                             "[9]\r\nstandardname=\"PLYWIN\"\r\nselected=standard\r\n");
  // Events 2 to 6 and 10 have no section, 7 an unknown choice: the file is told as damaged.
  EXPECT_FALSE(LoadSoundAssignments(dat, tables_, FakeBuiltIns()));
  // Only [8] changes anything: "Selected = None" still matches, moving event 8 to its silence
  // element 20. Event 2 keeps 1, 3 keeps 5 because PLYWIN is not its sound, 7 keeps 18, and 9
  // holds 24, its PLYWIN element.
  const std::map<int, int> expected = {{2, 1}, {3, 5}, {4, 8}, {5, 12}, {6, 15}, {7, 18}, {8, 20}, {9, 24}, {10, 27}};
  EXPECT_EQ(Assignments(tables_), expected);
  EXPECT_FALSE(tables_.Event(8)->SoundResource);
}

TEST_F(SoundTablesTest, AFileThatCannotBePlayedLeavesItsEventSilentButAssigned) {
  // A RIFF header with a garbage format chunk, and a path that is never created; these lines end
  // in "\n" only.
  const fs::path broken = Write("broken.wav", "RIFF\x10\0\0\0WAVEfmt garbage");
  const fs::path dat = Write("sound.dat", "[2]\ncustomname=" + broken.string() +
                                              "\nselected=custom\n"
                                              "[3]\ncustomname=" +
                                              (folder_ / "gone.wav").string() + "\nselected=custom\n");
  (void)LoadSoundAssignments(dat, tables_, FakeBuiltIns());
  // Elements 3 and 6 are the file elements of events 2 and 3: they stay chosen though nothing
  // plays.
  EXPECT_EQ(tables_.Event(2)->SoundListID, 3);
  EXPECT_FALSE(tables_.Event(2)->SoundResource);
  EXPECT_EQ(tables_.Event(3)->SoundListID, 6);
  EXPECT_FALSE(tables_.Event(3)->SoundResource);
  // Still stored as the player chose.
  EXPECT_NE(SoundAssignmentsText(tables_).find("[2]\r\ncustomname=" + broken.string() + "\r\nselected=custom"),
            std::string::npos);
}

// Each damaged file loads into fresh tables and reports false; only complete sections before the
// damage apply. For "cut in a section name", [2] becomes silence (1) and the partial "[3" is
// ignored; the binary and oversized files change nothing.
TEST_F(SoundTablesTest, DamagedFilesKeepWhatTheyCannotTell) {
  const std::map<int, int> defaults = Assignments(tables_);
  struct Case {
    const char* name;
    std::string text;
    std::map<int, int> changed;
  };
  const std::vector<Case> cases = {
      {"binary", std::string("\0\x01[2]\nselected=none\n", 20), {}},
      {"too large", "[2]\nselected=none\n" + std::string(100000, ';'), {}},
      {"cut in a section name", "[2]\nselected=none\n[3", {{2, 1}}},
      {"cut in a value", "[2]\nselected=none\n[3]\nselected=no", {{2, 1}}},
      {"no sections", "selected=none\n", {}},
      {"Windows-1252 path", "[2]\ncustomname=C:\\Sons\\\xe9t\xe9.wav\nselected=custom\n", {{2, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundTables t = SoundTables::Defaults();
    t.LoadAll(FakeBuiltIns());
    EXPECT_FALSE(LoadSoundAssignments(Write("sound.dat", c.text), t, FakeBuiltIns()));
    std::map<int, int> expected = defaults;
    for (const auto& [event, element] : c.changed) expected[event] = element;
    EXPECT_EQ(Assignments(t), expected);
  }
  SoundTables t = SoundTables::Defaults();
  (void)LoadSoundAssignments(Write("sound.dat", "[2]\ncustomname=C:\\Sons\\\xe9t\xe9.wav\nselected=custom\n"), t, {});
  EXPECT_EQ(t.FileElement(2)->value, "C:\\Sons\\\xc3\xa9t\xc3\xa9.wav");
  // A missing file keeps the defaults.
  EXPECT_TRUE(LoadSoundAssignments(folder_ / "none.dat", tables_, FakeBuiltIns()));
  EXPECT_EQ(Assignments(tables_), defaults);
}

TEST_F(SoundTablesTest, ASaveThatCannotWriteLeavesTheOldFile) {
  // A directory where the file should be makes the save fail and stays untouched; a missing parent
  // folder fails as well.
  fs::create_directories(folder_ / "sound.dat");
  EXPECT_FALSE(SaveSoundAssignments(folder_ / "sound.dat", tables_));
  EXPECT_TRUE(fs::is_directory(folder_ / "sound.dat"));
  EXPECT_FALSE(SaveSoundAssignments(folder_ / "missing" / "sound.dat", tables_));
}

TEST_F(SoundTablesTest, ElementNamesFollowTheLanguageAndShowChosenFiles) {
  tables_.FileElement(2)->name = tables_.FileElement(2)->value = "/tmp/a.wav";
  SoundTexts french;
  french.None = "Aucun";
  french.StandardSound = "Son standard";
  // The expected names show silence wrapped in parentheses, built-ins numbered only when an event
  // has several, and file elements showing their chosen path or nothing.
  tables_.SetElementNames(french);
  EXPECT_EQ(tables_.Element(1)->name, "(Aucun)");
  EXPECT_EQ(tables_.Element(2)->name, "Son standard");
  EXPECT_EQ(tables_.Element(9)->name, "Son standard 2");
  EXPECT_EQ(tables_.FileElement(2)->name, "/tmp/a.wav");
  EXPECT_EQ(tables_.FileElement(3)->name, "");
}

}  // namespace
}  // namespace quillon::audio
