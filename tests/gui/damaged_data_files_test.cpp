// Every data file the program keeps, damaged in each way a disk, a crash or a stray tool damages it, on
// a played data set: the player is told once with the copy's name, the copy is the damaged file byte for
// byte, what came before the damage is kept, and no other file loses anything because of it.
#include <QDir>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <vector>

#include "catalogue/catalogue.h"
#include "data_files.h"
#include "games/custom_games.h"
#include "games/game_groups.h"
#include "io/binary_io.h"
#include "records/game_log.h"
#include "records/saved_game.h"
#include "records/sequences.h"
#include "records/statistics.h"
#include "window_fixture.h"

namespace quillon::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr double kDay = 46000;
const TRect kArea{0, 0, 1280, 800};

TCustomGamesList PlayedCustomGames() {
  TCustomGamesList customs;
  customs.AddGame(CustomGame("Mine"));
  customs.AddGame(CustomGame("Second"));
  return customs;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += p + ";";
  return out;
}

// What each file holds for the player, read the way a later start reads it; "-" for a missing file.
using Reader = std::function<std::string(const fs::path&)>;

std::string PlayersIn(const fs::path& file) {
  records::TPlayerList players;
  records::LoadPlayerList(players, records::PlayerFiles::InFolder(file.parent_path()), kDay, {});
  std::vector<std::string> out;
  for (int i = 0; i < players.Count(); ++i)
    out.push_back(players.Name(i) + "/" + std::to_string(players.Record(i).statdata[108].wins));
  return Join(out);
}

std::string CustomStatsIn(const fs::path& file) {
  std::vector<std::string> out;
  if (const auto bytes = ReadWholeFile(file))
    if (const auto entries = records::TCustomStatList::Decode(*bytes, false))
      for (const records::TCustomStat& e : *entries)
        out.push_back(e.GameName + "/" + e.Player + "/" + std::to_string(e.Stat.wins));
  return Join(out);
}

std::string CustomGamesIn(const fs::path& file) {
  TCustomGamesList customs;
  customs.LoadGamesFromFile(file);
  std::vector<std::string> out;
  for (const TCustomGame& g : customs.Games) out.push_back(g.GameName);
  return Join(out);
}

std::string GroupsIn(const fs::path& file) {
  TCustomGamesList customs = PlayedCustomGames();
  GameGroups groups(customs);
  groups.LoadGameGroups(file, file.parent_path() / "custom.dat", nullptr);
  std::vector<std::string> out;
  for (int32_t t : groups.RecentList) out.push_back(std::to_string(t));
  out.push_back(groups.BelongsTo(7, 'G') ? "7 favourite" : "7 not");
  out.push_back(groups.BelongsTo(18, 'G') ? "18 favourite" : "18 not");
  return Join(out);
}

std::string CustomSequencesIn(const fs::path& file) {
  std::vector<std::string> out;
  if (const auto bytes = ReadWholeFile(file))
    for (const records::TSequenceRec& s : records::DecodeCustomSequences(*bytes))
      out.push_back(std::to_string(s.id) + " " + s.name);
  return Join(out);
}

std::string SequenceStatsIn(const fs::path& file) {
  std::vector<std::string> out;
  if (const auto bytes = ReadWholeFile(file))
    for (const records::TSequenceStat& s : records::DecodeSequenceStats(*bytes))
      out.push_back(s.player + "/" + std::to_string(s.SequenceID) + "/" + std::to_string(s.wins) + "/" +
                    std::to_string(s.looses));
  return Join(out);
}

std::string LogIn(const fs::path& file) {
  std::vector<std::string> out;
  if (const auto bytes = ReadWholeFile(file))
    for (const records::TLogRecord& r : records::DecodeLogRecords(*bytes))
      out.push_back(r.Player + "/" + std::to_string(r.snumber) + "/" + std::to_string(r.gnumber));
  return Join(out);
}

std::string SequenceLogIn(const fs::path& file) {
  std::vector<std::string> out;
  if (const auto bytes = ReadWholeFile(file))
    for (const records::TSequenceGameRec& r : records::DecodeSequenceGameRecs(*bytes))
      out.push_back(r.Player + "/" + std::to_string(r.sequenceID) + "/" + std::to_string(r.orderNum));
  return Join(out);
}

std::string BytesIn(const fs::path& file) {
  const auto bytes = ReadWholeFile(file);
  return bytes ? std::string(bytes->begin(), bytes->end()) : "-";
}

std::string SavedGameIn(const fs::path& file) {
  const auto bytes = ReadWholeFile(file);
  records::SavedGame game;
  if (!bytes || records::DecodeSavedGame(*bytes, game) != records::SavedGameDamage::None) return "-";
  return std::to_string(game.header.GameType) + "/" + std::to_string(game.header.DealNumber) + "/" +
         std::to_string(game.moves.size());
}

// Every entry but the one of the game on the table, whose placement the close stores.
std::string CoordIn(const fs::path& file) {
  CoordTable table(kArea);
  if (table.LoadCoord(file, kArea) == CoordTable::LoadResult::Missing) return "-";
  std::string out;
  for (std::size_t i = 0; i < table.size(); ++i)
    if (i != 108) {
      const coordtype& c = table[i];
      out += std::to_string(c.top) + "," + std::to_string(c.left) + "," + std::to_string(c.height) + "," +
             std::to_string(c.width) + "," + std::to_string(c.AutoPlay) + ";";
    }
  return out;
}

// The sounds the player chose: the third event silent, the fourth its second built-in sound.
const char* const kSounds =
    "[2]\r\ncustomname=\r\nstandardname=PLYSEL\r\nselected=standard\r\n\r\n"
    "[3]\r\ncustomname=\r\nselected=none\r\n\r\n"
    "[4]\r\ncustomname=\r\nstandardname=CARDDEAL\r\nselected=standard\r\n\r\n"
    "[5]\r\ncustomname=\r\nstandardname=CARDDRAG\r\nselected=standard\r\n\r\n"
    "[6]\r\ncustomname=\r\nstandardname=COLLECTCARDS\r\nselected=standard\r\n\r\n"
    "[7]\r\ncustomname=\r\nstandardname=TURN\r\nselected=standard\r\n\r\n"
    "[8]\r\ncustomname=\r\nstandardname=SHUFFLE\r\nselected=standard\r\n\r\n"
    "[9]\r\ncustomname=\r\nstandardname=PLYWIN\r\nselected=standard\r\n\r\n"
    "[10]\r\ncustomname=\r\nstandardname=YOUARESTUCK\r\nselected=standard\r\n\r\n";

enum class Damage { Cut, Random, Zeros, Folder, Fifo };

const char* Name(Damage d) {
  switch (d) {
    case Damage::Cut: return "cut by one byte";
    case Damage::Random: return "random bytes";
    case Damage::Zeros: return "zeros";
    case Damage::Folder: return "a folder in its place";
    case Damage::Fifo: return "a FIFO in its place";
  }
  return "";
}

class DamagedDataFiles : public WindowFixture {
 protected:
  void SetUp() override {
    UseTemporaryHome();
    store.Write("Cards", "Confirm_On_Exit", "0");
    store.Write("Cards", "Save_On_Exit", "1");
    store.Write("Cards", "Game", "108");
  }
  fs::path Data(const std::string& name) const { return (home.path() + "/data/Quillon/").toStdString() + name; }
  QString QData(const std::string& name) const { return QString::fromStdString(Data(name).string()); }
  static void WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) QTest::qWait(10);
  }
  void Start() {
    window.reset();
    Open(true);
    WaitFor([this] { return s().LastDealDone(); });
  }
  void Close() {
    window->close();
    WaitFor([this] { return !window->isVisible(); });
    window.reset();
  }

  // Statistics of two players and of two custom games, groups and a recent list naming a custom game,
  // two custom sequences with statistics and a run in progress, both logs, an auto-saved game, the
  // sounds and a game's placement: written by the program at its close where it writes them.
  std::map<std::string, Bytes> PlayedDataSet() {
    fs::create_directories(Data(""));
    const TCustomGamesList customs = PlayedCustomGames();
    EXPECT_TRUE(customs.SaveGamesToFile(Data("custgame.dat")));
    records::TPlayerList players;
    for (const auto& [name, wins] : {std::pair{"Anna", 5}, std::pair{"Bob", 7}}) {
      auto player = records::Stat_type::Fresh(name, kDay);
      player->statdata[108].wins = static_cast<uint16_t>(wins);
      players.Add(std::move(player));
    }
    EXPECT_TRUE(records::SaveStandardPlayerStat(players, Data("tolvarstatn.dat")));
    records::TCustomStatList stats;
    stats.AddGame("Mine", players, kDay);
    stats.AddGame("Second", players, kDay);
    stats.Get("Mine", "Anna", kDay).Stat.wins = 2;
    stats.Get("Second", "Bob", kDay).Stat.wins = 3;
    EXPECT_TRUE(stats.Save(Data("tolvarcstat.dat")));
    TCustomGamesList groupCustoms = customs;
    GameGroups groups(groupCustoms);
    groups.SetDefaults();
    groups.AddToFavorites(7);
    groups.RemoveFromFavorites(18);
    for (int32_t t : {32, 1001, 108}) groups.AddtoRecentlyPlayed(t);
    EXPECT_TRUE(groups.SaveGameGroups(Data("tolvarcust.dat")));
    records::TSequenceRec run, other;
    run.name = run.nameRu = "Run";
    run.id = 1001;
    run.GamesList = {"Klondike", "FreeCell"};
    other.name = other.nameRu = "Other";
    other.id = 1002;
    other.GamesList = {"Spider"};
    EXPECT_TRUE(WriteFileAtomic(Data("tolvarseqcust.dat"), records::EncodeCustomSequences({&run, &other})));
    Bytes seqStats;
    for (const auto& [name, id, won] : {std::tuple{"Anna", 4, true}, std::tuple{"Bob", 1002, false}}) {
      records::TSequenceStat st = records::TSequenceStat::Fresh(static_cast<uint16_t>(id), name, kDay);
      if (won)
        records::ApplyWonRun(st, 900, 300, 0.2);
      else
        records::ApplyLostRun(st, -100);
      const auto bytes = st.ToBytes();
      seqStats.insert(seqStats.end(), bytes.begin(), bytes.end());
    }
    EXPECT_TRUE(WriteFileAtomic(Data("tolvarseq.dat"), seqStats));
    Bytes log, seqLog;
    for (const auto& [name, type, deal] :
         {std::tuple{"Anna", 108, 11}, std::tuple{"Bob", 32, 12}, std::tuple{"Anna", 1000, 13}}) {
      records::TLogRecord r;
      r.Player = name;
      r.snumber = type;
      r.gnumber = deal;
      r.status = 1;
      r.started_time = kDay;
      const auto bytes = r.ToBytes();
      log.insert(log.end(), bytes.begin(), bytes.end());
    }
    for (const auto& [id, order, type] : {std::tuple{1002, 0, 181}, std::tuple{1001, 0, 108}}) {
      records::TSequenceGameRec r;
      r.Player = "Anna";
      r.sequenceID = id;
      r.orderNum = order;
      r.snumber = type;
      r.sgNumber = 21;
      const auto bytes = r.ToBytes();
      seqLog.insert(seqLog.end(), bytes.begin(), bytes.end());
    }
    EXPECT_TRUE(WriteFileAtomic(Data("tolvarlog.dat"), log));
    EXPECT_TRUE(WriteFileAtomic(Data("tolvarlogseq.dat"), seqLog));
    EXPECT_TRUE(
        WriteFileAtomic(Data("sound.dat"), std::span(reinterpret_cast<const uint8_t*>(kSounds), std::strlen(kSounds))));
    CoordTable coord(kArea);
    coord[32] = {10, 20, 300, 400, 1};
    EXPECT_TRUE(coord.SaveCoord(Data("goptions.dat")));

    // A Klondike game with a move, auto-saved by the close.
    Start();
    const TControl* stock = s().Deck2->TopCard;
    EXPECT_NE(stock, nullptr);
    if (stock)
      QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(stock->Left() + stock->Width() / 2, stock->Top() + 12));
    EXPECT_EQ(board().GameStarted(), 1);
    Close();
    // The run in progress plays that game as its first.
    const auto saved = ReadWholeFile(Data("asg.lpg"));
    records::SavedGame game;
    EXPECT_TRUE(saved && records::DecodeSavedGame(*saved, game) == records::SavedGameDamage::None);
    records::SequenceAutoSave a;
    a.id = 1001;
    a.GameType = 108;
    a.FirstGameShuffleNumber = static_cast<int32_t>(game.header.DealNumber);
    EXPECT_TRUE(WriteFileAtomic(Data("assf.lps"), a.ToBytes()));

    std::map<std::string, Bytes> files;
    for (const auto& entry : fs::directory_iterator(Data("")))
      if (entry.is_regular_file()) files[entry.path().filename().string()] = *ReadWholeFile(entry.path());
    return files;
  }

  void Restore(const std::map<std::string, Bytes>& files) {
    QDir(home.path() + "/data").removeRecursively();
    fs::create_directories(Data(""));
    for (const auto& [name, bytes] : files) ASSERT_TRUE(WriteFileAtomic(Data(name), bytes));
  }

  // Damages the file; the bytes it then holds (none for a folder or a FIFO).
  Bytes Apply(Damage damage, const std::string& name) {
    Bytes bytes = *ReadWholeFile(Data(name));
    switch (damage) {
      case Damage::Cut: bytes.pop_back(); break;
      case Damage::Random: {
        uint32_t x = 2026;
        for (uint8_t& b : bytes) b = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 16);
        break;
      }
      case Damage::Zeros: std::fill(bytes.begin(), bytes.end(), 0); break;
      case Damage::Folder:
        fs::remove(Data(name));
        fs::create_directory(Data(name));
        return {};
      case Damage::Fifo:
        fs::remove(Data(name));
        EXPECT_EQ(::mkfifo(Data(name).c_str(), 0600), 0);
        return {};
    }
    EXPECT_TRUE(WriteFileAtomic(Data(name), bytes));
    return bytes;
  }
};

TEST_F(DamagedDataFiles, EachFileInEachDamageIsToldCopiedAndTakesNothingFromTheOthers) {
  const std::map<std::string, Bytes> played = PlayedDataSet();
  struct File {
    std::string name;
    Reader read;
    // What a cut by one byte keeps of what the file held: its first records (read as `read` lists
    // them: every placement but the last, which takes the window's default), or all of it (kAll); 0
    // where one record is the whole file.
    std::size_t keptAfterCut;
  };
  constexpr std::size_t kAll = 1000;
  const std::vector<File> files = {
      {"tolvarstatn.dat", PlayersIn, 1},
      {"tolvarcstat.dat", CustomStatsIn, 3},
      {"custgame.dat", CustomGamesIn, 1},
      {"tolvarcust.dat", GroupsIn, 0},
      {"tolvarseqcust.dat", CustomSequencesIn, 1},
      {"tolvarseq.dat", SequenceStatsIn, 1},
      {"tolvarlog.dat", LogIn, 2},
      {"tolvarlogseq.dat", SequenceLogIn, 1},
      {"assf.lps", BytesIn, 0},
      {"asg.lpg", SavedGameIn, 0},
      {"goptions.dat", CoordIn, 799},
      {"sound.dat", BytesIn, kAll},
  };
  for (const File& f : files) ASSERT_TRUE(played.count(f.name)) << f.name;
  Restore(played);
  std::map<std::string, std::string> before;
  for (const File& f : files) before[f.name] = f.read(Data(f.name));

  for (const File& f : files) {
    for (const Damage damage : {Damage::Cut, Damage::Random, Damage::Zeros, Damage::Folder, Damage::Fifo}) {
      SCOPED_TRACE(f.name + ", " + Name(damage));
      Restore(played);
      const Bytes damaged = Apply(damage, f.name);
      const bool notAFile = damage == Damage::Folder || damage == Damage::Fifo;
      {
        BoxAnswerer answers([](const QString&) { return QString("OK"); });
        Start();
        Close();
        // One message of the start names the file, with its copy.
        QStringList told;
        for (const QString& text : answers.texts)
          if (text.contains(".corrupt") || text.contains("(not a file")) told.push_back(text);
        EXPECT_EQ(told.size(), 1) << answers.texts.join("\n---\n").toStdString();
        if (told.size() != 1) continue;
        EXPECT_TRUE(told[0].contains(QData(f.name) + (notAFile ? " (not a file" : "\n"))) << told[0].toStdString();
        if (!notAFile) {
          EXPECT_TRUE(told[0].contains(QData(f.name + ".corrupt"))) << told[0].toStdString();
        }
      }
      if (notAFile) {
        EXPECT_EQ(damage == Damage::Folder, fs::is_directory(Data(f.name)));
        EXPECT_EQ(damage == Damage::Fifo, fs::is_fifo(Data(f.name)));
      } else {
        EXPECT_EQ(ReadWholeFile(Data(f.name + ".corrupt")), damaged);
        if (damage == Damage::Cut && f.keptAfterCut) {
          std::string kept = before[f.name];
          if (f.keptAfterCut != kAll) {
            std::size_t at = 0;
            for (std::size_t i = 0; i < f.keptAfterCut; ++i) at = kept.find(';', at) + 1;
            kept.resize(at);
          }
          EXPECT_EQ(f.read(Data(f.name)).substr(0, kept.size()), kept);
        }
      }
      for (const File& other : files) {
        if (other.name != f.name) {
          EXPECT_EQ(other.read(Data(other.name)), before[other.name]) << other.name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quillon::test
