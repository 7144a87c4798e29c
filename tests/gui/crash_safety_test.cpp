// The player's files survive a crash during the close: a child process running the real window
// (close_cycle_driver) is killed with SIGKILL at random points while its close writes; after every
// kill each file is whole (the old version or the new one), nothing counted before is lost, and the
// auto-saved game is there and opens. QUILLON_CRASH_KILLS sets the number of kills (default 2: each costs a start of the window).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "catalogue/catalogue.h"
#include "games/custom_games.h"
#include "games/game_groups.h"
#include "games/game_session.h"
#include "records/records_adapter.h"
#include "platform/prompts.h"
#include "io/binary_io.h"
#include "records/game_log.h"
#include "records/saved_game.h"
#include "records/sequences.h"
#include "records/statistics.h"

namespace quillon::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class DamageCounter final : public records::RecordMessages {
 public:
  void Warning(std::string_view) override {}
  void Error(std::string_view) override {}
  void FileDamaged(const fs::path& file) override { damaged.push_back(file); }
  std::vector<fs::path> damaged;
};

// What the files hold that must never shrink.
struct Held {
  std::size_t logRecords = 0;
  int counted = 0;  // games in the statistics, every player and type
  bool autoSave = false;
};

// Checks every file the close writes; what they hold.
Held CheckFiles(const fs::path& data, const fs::path& settingsFile) {
  Held held;
  DamageCounter messages;
  records::TPlayerList players;
  records::LoadPlayerList(players, records::PlayerFiles::InFolder(data), 46000, {}, &messages);
  EXPECT_TRUE(messages.damaged.empty()) << messages.damaged.front();
  for (int p = 0; p < players.Count(); ++p)
    for (const records::Stat_Rec& r : players.Record(p).statdata) held.counted += r.wins + r.looses;
  if (auto bytes = ReadWholeFile(data / "tolvarcstat.dat")) {
    bool intact = false;
    EXPECT_TRUE(records::TCustomStatList::Decode(*bytes, false, &intact) && intact) << "tolvarcstat.dat";
  }
  TCustomGamesList customs;
  EXPECT_TRUE(customs.LoadGamesFromFile(data / kCustomGamesFileName));
  GameGroups groups(customs);
  EXPECT_TRUE(groups.LoadGameGroups(data / kGroupsFileName, data / kOldGroupsFileName, nullptr));
  if (auto bytes = ReadWholeFile(data / "tolvarseqcust.dat")) {
    bool intact = false;
    records::DecodeCustomSequences(*bytes, &intact);
    EXPECT_TRUE(intact) << "tolvarseqcust.dat";
  }
  CoordTable coord(TRect{0, 0, 1280, 800});
  EXPECT_NE(coord.LoadCoord(data / kCoordFileName, TRect{0, 0, 1280, 800}), CoordTable::LoadResult::Damaged);
  std::error_code ec;
  const auto logSize = fs::file_size(data / "tolvarlog.dat", ec);
  if (!ec) {
    EXPECT_EQ(logSize % records::TLogRecord::kSize, 0u) << "a whole number of log records";
    held.logRecords = logSize / records::TLogRecord::kSize;
  }
  QSettings settings(QString::fromStdString(settingsFile.string()), QSettings::IniFormat);
  EXPECT_EQ(settings.status(), QSettings::NoError);
  const fs::path autoSave = data / records::kAutoSaveFileName;
  held.autoSave = FileExists(autoSave);
  if (held.autoSave) {
    SilentPrompts prompts;
    GameRecords noRecords;
    GameSession session(&prompts, &noRecords, nullptr);
    SessionSavedGameHost host(session);
    EXPECT_EQ(records::OpenGame(autoSave, host, 46000), records::OpenResult::Opened) << "the auto-saved game opens";
  }
  return held;
}

class Child {
 public:
  Child(const QString& home, int cycles) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      setenv("XDG_DATA_HOME", (home + "/data").toUtf8().constData(), 1);
      setenv("XDG_CONFIG_HOME", (home + "/config").toUtf8().constData(), 1);
      setenv("QUILLON_PROGRAM_FOLDER", QUILLON_PROGRAM_DATA, 1);
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      const std::string n = std::to_string(cycles);
      execl(QUILLON_CLOSE_DRIVER, QUILLON_CLOSE_DRIVER, n.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    out_ = fdopen(out[0], "r");
  }
  ~Child() {
    if (out_) std::fclose(out_);
    if (pid_ > 0) Kill();
  }
  // The next line the child printed ("closing 2"), empty at its end.
  std::string Line() {
    char buf[128];
    if (!out_ || !std::fgets(buf, sizeof buf, out_)) return {};
    std::string line(buf);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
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

 private:
  pid_t pid_ = -1;
  std::FILE* out_ = nullptr;
};

TEST(CrashSafety, KillsDuringTheCloseLoseNothing) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const fs::path data = (home.path() + "/data/Quillon").toStdString();
  const fs::path settings = (home.path() + "/config/Quillon/Quillon.conf").toStdString();
  const char* env = std::getenv("QUILLON_CRASH_KILLS");
  const int kills = env ? std::atoi(env) : 2;
  std::mt19937 random(env ? std::random_device{}() : 11);

  // A first run to its end: every file exists, a game is logged, and how long a close takes is known.
  double longestClose = 0;
  {
    Child child(home.path(), 3);
    Clock::time_point closing;
    for (std::string line; !(line = child.Line()).empty();) {
      if (line.rfind("closing", 0) == 0) closing = Clock::now();
      if (line.rfind("closed", 0) == 0)
        longestClose = std::max(longestClose, std::chrono::duration<double>(Clock::now() - closing).count());
    }
    ASSERT_EQ(child.Wait(), 0);
  }
  ASSERT_GT(longestClose, 0);
  Held before = CheckFiles(data, settings);
  ASSERT_TRUE(before.autoSave);
  ASSERT_GT(before.logRecords, 0u);

  int insideTheClose = 0;
  for (int k = 0; k < kills && !HasFailure(); ++k) {
    // Killed in the close of cycle 1 (after giving up the restored game) or 2 (going on with it).
    const int cycle = 1 + static_cast<int>(random() % 2);
    const auto delay = std::chrono::duration<double>(longestClose * std::uniform_real_distribution<>(0, 1)(random));
    Child child(home.path(), 2);
    for (std::string line; !(line = child.Line()).empty();) {
      if (line == "closing " + std::to_string(cycle)) {
        std::this_thread::sleep_for(delay);
        child.Kill();
        if (child.Line() != "closed " + std::to_string(cycle)) ++insideTheClose;
        break;
      }
    }
    SCOPED_TRACE("kill " + std::to_string(k) + " in the close of cycle " + std::to_string(cycle) + " after " +
                 std::to_string(delay.count() * 1000) + " ms");
    const Held after = CheckFiles(data, settings);
    EXPECT_GE(after.logRecords, before.logRecords);
    EXPECT_GE(after.counted, before.counted);
    // Going on with a game never loses its auto-save; giving it up records it first.
    if (cycle == 2) {
      EXPECT_TRUE(after.autoSave);
    }
    if (cycle == 1 && before.autoSave) {
      EXPECT_GT(after.logRecords, before.logRecords);
    }
    before = after;
  }
  // Start-up finds no damaged file (it would have copied it aside).
  for (const auto& entry : fs::directory_iterator(data))
    EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
  std::printf("%d kills, %d inside the close (a close takes up to %.0f ms)\n", kills, insideTheClose,
              longestClose * 1000);
}

}  // namespace
}  // namespace quillon::test
