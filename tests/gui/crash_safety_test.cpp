// The player's files survive a crash: a child process running the real window (close_cycle_driver)
// is killed with SIGKILL at random points, in its close or at any moment of its sessions, while it
// plays ordinary games or a sequence run. After every kill each file is whole as its reader reads it
// (the old version or the new one), nothing counted or logged before is lost, the auto-saved game
// opens, a run that was going on is resumed, and the next start reads everything without a message.
// QUILLON_CRASH_KILLS sets the number of kills per kind of session (default 3, one at each kind of
// moment: each costs a start of the window).
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "catalogue/catalogue.h"
#include "games/custom_games.h"
#include "games/game_groups.h"
#include "games/game_session.h"
#include "io/binary_io.h"
#include "platform/prompts.h"
#include "records/game_log.h"
#include "records/records_adapter.h"
#include "records/saved_game.h"
#include "records/sequences.h"
#include "records/statistics.h"

namespace quillon::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double kToday = 46000;
const std::string kData = "data/Quillon/";

class DamageCounter final : public records::RecordMessages {
 public:
  void Warning(std::string_view) override {}
  void Error(std::string_view) override {}
  void FileDamaged(const fs::path& file) override { damaged.push_back(file); }
  std::vector<fs::path> damaged;
};

// The file's bytes as its reader decodes them; false when the file cannot be read.
bool Decodes(const fs::path& file, const std::function<bool(std::span<const uint8_t>)>& whole) {
  const auto bytes = ReadWholeFile(file);
  return bytes && whole(*bytes);
}

// A file of fixed-size records holds a whole number of them, each of which can be right.
template <std::size_t Size>
std::function<bool(const fs::path&)> Records(bool (*whole)(std::span<const uint8_t, Size>)) {
  return [whole](const fs::path& file) { return !records::CheckRecordFile<Size>(file, whole).Damaged; };
}

// Every file the sessions write (under the home folder), with the check that it is whole.
struct DataFile {
  std::string path;
  std::function<bool(const fs::path&)> whole;
};

const std::vector<DataFile>& DataFiles() {
  static const std::vector<DataFile> files = {
      {kData + "tolvarstatn.dat",
       [](const fs::path& file) {
         DamageCounter messages;
         records::TPlayerList players;
         records::LoadPlayerList(players, records::PlayerFiles::InFolder(file.parent_path()), kToday, {}, &messages);
         return messages.damaged.empty();
       }},
      {kData + "tolvarcstat.dat",
       [](const fs::path& file) {
         return Decodes(file, [](std::span<const uint8_t> bytes) {
           bool intact = false;
           return records::TCustomStatList::Decode(bytes, false, &intact) && intact;
         });
       }},
      {kData + kCustomGamesFileName,
       [](const fs::path& file) {
         TCustomGamesList customs;
         return customs.LoadGamesFromFile(file);
       }},
      {kData + kGroupsFileName,
       [](const fs::path& file) {
         TCustomGamesList customs;
         (void)customs.LoadGamesFromFile(file.parent_path() / kCustomGamesFileName);
         GameGroups groups(customs);
         return groups.LoadGameGroups(file, file.parent_path() / kOldGroupsFileName, nullptr);
       }},
      {kData + "tolvarseqcust.dat",
       [](const fs::path& file) {
         return Decodes(file, [](std::span<const uint8_t> bytes) {
           bool intact = false;
           records::DecodeCustomSequences(bytes, &intact);
           return intact;
         });
       }},
      {kData + std::string(kCoordFileName),
       [](const fs::path& file) {
         CoordTable coord(TRect{0, 0, 1280, 800});
         return coord.LoadCoord(file, TRect{0, 0, 1280, 800}) != CoordTable::LoadResult::Damaged;
       }},
      {kData + "tolvarlog.dat", Records(records::LogRecordIsWhole)},
      {kData + "tolvarseq.dat", Records(records::SequenceStatIsWhole)},
      {kData + "tolvarlogseq.dat", Records(records::SequenceGameRecIsWhole)},
      {kData + std::string(records::kAutoSaveFileName),
       [](const fs::path& file) {
         SilentPrompts prompts;
         GameRecords noRecords;
         GameSession session(&prompts, &noRecords, nullptr);
         SessionSavedGameHost host(session);
         return records::OpenGame(file, host, kToday) == records::OpenResult::Opened;
       }},
      {kData + std::string(records::kSequenceAutoSaveFileName),
       [](const fs::path& file) {
         return Decodes(
             file, [](std::span<const uint8_t> bytes) { return records::DecodeSequenceAutoSave(bytes).has_value(); });
       }},
      {"config/Quillon/Quillon.conf",
       [](const fs::path& file) {
         QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
         return settings.status() == QSettings::NoError;
       }},
  };
  return files;
}

// What the files hold that must never shrink, and what a start must find again.
struct Held {
  std::size_t logRecords = 0;
  std::size_t runLogRecords = 0;
  int counted = 0;  // games in the statistics, every player and type
  bool autoSave = false;
  bool run = false;  // "assf.lps"
};

std::size_t RecordCount(const fs::path& file, std::size_t size) {
  std::error_code ec;
  const auto bytes = fs::file_size(file, ec);
  return ec ? 0 : bytes / size;
}

// Checks every file; what they hold.
Held CheckFiles(const fs::path& home) {
  for (const DataFile& f : DataFiles())
    if (FileExists(home / f.path)) {
      EXPECT_TRUE(f.whole(home / f.path)) << f.path << " is damaged";
    }
  const fs::path data = home / kData;
  Held held;
  records::TPlayerList players;
  records::LoadPlayerList(players, records::PlayerFiles::InFolder(data), kToday, {});
  for (int p = 0; p < players.Count(); ++p)
    for (const records::Stat_Rec& r : players.Record(p).statdata) held.counted += r.wins + r.looses;
  held.logRecords = RecordCount(data / "tolvarlog.dat", records::TLogRecord::kSize);
  held.runLogRecords = RecordCount(data / "tolvarlogseq.dat", records::TSequenceGameRec::kSize);
  held.autoSave = FileExists(data / records::kAutoSaveFileName);
  held.run = FileExists(data / records::kSequenceAutoSaveFileName);
  return held;
}

class Child {
 public:
  Child(const fs::path& home, int cycles, const std::vector<std::string>& options) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
      setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
      setenv("QUILLON_PROGRAM_FOLDER", QUILLON_PROGRAM_DATA, 1);
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      std::vector<std::string> args = {QUILLON_CLOSE_DRIVER, std::to_string(cycles)};
      args.insert(args.end(), options.begin(), options.end());
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(QUILLON_CLOSE_DRIVER, argv.data());
      _exit(127);
    }
    close(out[1]);
    out_ = fdopen(out[0], "r");
  }
  ~Child() {
    if (out_) std::fclose(out_);
    if (pid_ > 0) Kill();
  }
  // The next line the child printed ("closing 2"), empty at its end. Every line read is kept.
  std::string Line() {
    char buf[256];
    if (!out_ || !std::fgets(buf, sizeof buf, out_)) return {};
    std::string line(buf);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    lines.push_back(line);
    return line;
  }
  // Reads what is left of the output.
  void ReadAll() {
    while (!Line().empty()) {
    }
  }
  void Kill() {
    ::kill(pid_, SIGKILL);
    Wait();
  }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }
  // The line that starts with the prefix; empty when there is none.
  std::string Find(const std::string& prefix) const {
    for (const std::string& line : lines)
      if (line.rfind(prefix, 0) == 0) return line;
    return {};
  }

  std::vector<std::string> lines;

 private:
  pid_t pid_ = -1;
  std::FILE* out_ = nullptr;
};

// A start that read a damaged file told the player with a message box.
void ExpectNoMessage(const Child& child) {
  const std::string message = child.Find("message:");
  EXPECT_TRUE(message.empty()) << message;
}

// The run a start restored: the "started 1 ..." line.
std::string RestoredRun(const Child& child) {
  const std::string line = child.Find("started 1");
  return line.find(" run ") == std::string::npos ? std::string() : line;
}

// When the kill lands: within the close of cycle 1 (after giving up the restored game), within the
// close of cycle 2 (going on with it), or at any moment of the child's two sessions.
enum class Moment { CloseOfCycle1, CloseOfCycle2, Anywhere };

struct Sessions {
  const char* name;
  std::vector<std::string> options;  // of close_cycle_driver
  int firstCycles;                   // that write every file the sessions write
};

class CrashSafety : public ::testing::TestWithParam<Sessions> {};

TEST_P(CrashSafety, KillsLoseNothing) {
  const Sessions& sessions = GetParam();
  const bool sequences =
      std::find(sessions.options.begin(), sessions.options.end(), "--sequence") != sessions.options.end();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path home = dir.path().toStdString();
  const char* env = std::getenv("QUILLON_CRASH_KILLS");
  const int kills = env ? std::atoi(env) : 3;
  std::mt19937 random(env ? std::random_device{}() : 11);

  // A first run to its end: every file exists, games are logged, and how long a close and two
  // sessions take is known.
  double longestClose = 0, twoSessions = 0;
  {
    const auto spawned = Clock::now();
    Child child(home, sessions.firstCycles, sessions.options);
    Clock::time_point closing;
    for (std::string line; !(line = child.Line()).empty();) {
      if (line.rfind("closing", 0) == 0) closing = Clock::now();
      if (line.rfind("closed", 0) == 0) longestClose = std::max(longestClose, Seconds(Clock::now() - closing).count());
      if (line == "closed 2") twoSessions = Seconds(Clock::now() - spawned).count();
    }
    ASSERT_EQ(child.Wait(), 0);
    ExpectNoMessage(child);
  }
  ASSERT_GT(longestClose, 0);
  for (const DataFile& f : DataFiles()) {
    if (f.path.find("seq") == std::string::npos && f.path.find("assf") == std::string::npos) {
      EXPECT_TRUE(FileExists(home / f.path)) << f.path;
    }
  }
  Held before = CheckFiles(home);
  ASSERT_TRUE(before.autoSave);
  ASSERT_GT(before.logRecords, 0u);
  const bool runs = before.run;

  std::string expectedRun;  // what the next start restores: "started 1 run ID INDEX"
  int insideTheClose = 0;
  for (int k = 0; k < kills && !HasFailure(); ++k) {
    const auto moment = static_cast<Moment>(env ? random() % 3 : k % 3);
    const int cycle = moment == Moment::CloseOfCycle2 ? 2 : 1;
    const Seconds delay((moment == Moment::Anywhere ? twoSessions : longestClose) *
                        std::uniform_real_distribution<>(0, 1)(random));
    Child child(home, 2, sessions.options);
    if (moment == Moment::Anywhere) {
      std::this_thread::sleep_for(delay);
      child.Kill();
    } else {
      for (std::string line; !(line = child.Line()).empty();) {
        if (line == "closing " + std::to_string(cycle)) {
          std::this_thread::sleep_for(delay);
          child.Kill();
          if (child.Line() != "closed " + std::to_string(cycle)) ++insideTheClose;
          break;
        }
      }
    }
    child.ReadAll();
    SCOPED_TRACE("kill " + std::to_string(k) + " at moment " + std::to_string(static_cast<int>(moment)) + " after " +
                 std::to_string(delay.count() * 1000) + " ms");
    // The start before the kill read the files the previous kill left.
    ExpectNoMessage(child);
    const Held after = CheckFiles(home);
    EXPECT_GE(after.logRecords, before.logRecords);
    EXPECT_GE(after.runLogRecords, before.runLogRecords);
    EXPECT_GE(after.counted, before.counted);
    // Killed before the first start restored anything: the files are as they were.
    if (!child.Find("started 1").empty()) {
      if (!expectedRun.empty()) {
        EXPECT_EQ(RestoredRun(child), expectedRun);
      }
      expectedRun.clear();
      if (!child.Find("started 2").empty()) {
        const std::string run = child.Find("started 2 run");
        // Going on with a game never loses its auto-save, nor the run it belongs to. In sequence
        // sessions a start with no run on the table begins one instead, which gives the restored game
        // up: it is then recorded, or still auto-saved when the kill came first.
        if (sequences && run.empty()) {
          EXPECT_TRUE(after.autoSave || after.logRecords > before.logRecords);
        } else {
          EXPECT_TRUE(after.autoSave);
        }
        if (!run.empty()) {
          EXPECT_TRUE(after.run);
          expectedRun = "started 1" + run.substr(std::string("started 2").size());
        }
      }
    }
    // Giving a game up records it first.
    if (moment == Moment::CloseOfCycle1 && before.autoSave) {
      EXPECT_GT(after.logRecords, before.logRecords);
    }
    before = after;
  }

  // The program starts on what the last kill left and reads every file.
  Child last(home, 1, {"--go-on"});
  last.ReadAll();
  EXPECT_EQ(last.Wait(), 0);
  ExpectNoMessage(last);
  if (!expectedRun.empty()) {
    EXPECT_EQ(RestoredRun(last), expectedRun);
  }
  // No start found a damaged file (it would have copied it aside).
  for (const auto& entry : fs::directory_iterator(home / kData))
    EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
  std::printf("%s: %d kills, %d inside a close (a close takes up to %.0f ms)%s\n", sessions.name, kills, insideTheClose,
              longestClose * 1000, runs ? ", with a sequence run" : "");
}

INSTANTIATE_TEST_SUITE_P(, CrashSafety,
                         ::testing::Values(Sessions{"Games", {}, 3},
                                           // A run of three games to its end.
                                           Sessions{"SequenceRun", {"--sequence"}, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillon::test
