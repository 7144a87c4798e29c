// The window never loses the player's data: a damaged file is copied aside and reported once and
// does not make the close destroy other files; failed writes at the close are reported and can be
// retried; saved games that cannot be opened are reported.
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "data_files.h"
#include "games/custom_games.h"
#include "games/game_groups.h"
#include "io/binary_io.h"
#include "records/saved_game.h"
#include "records/sequences.h"
#include "records/statistics.h"
#include "window_fixture.h"

namespace quillon::test {
namespace {

class DataSafety : public WindowFixture {
 protected:
  void SetUp() override {
    UseTemporaryHome();
    store.Write("Cards", "Confirm_On_Exit", "0");
  }
  QString Data(const QString& name) const { return home.path() + "/data/Quillon/" + name; }
  // The first deal waits for the first frame; a close waits for the cards to land.
  static void WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 300 && !done(); ++i) QTest::qWait(10);
  }
  void Close(TMain_F& w) {
    w.close();
    WaitFor([&] { return !w.isVisible(); });
  }
  std::filesystem::path DataPath(const std::string& name) const {
    return Data(QString::fromStdString(name)).toStdString();
  }
  // A new window on the data as it is now, through its start-up.
  void Start() {
    window.reset();
    Open(true);
    WaitFor([this] { return s().LastDealDone(); });
  }
};

constexpr double kDay = 46000;

// Anna (5 Klondike wins) and Bob (7).
records::TPlayerList TwoPlayers() {
  records::TPlayerList list;
  for (const auto& [name, wins] : {std::pair{"Anna", 5}, std::pair{"Bob", 7}}) {
    auto player = records::Stat_type::Fresh(name, kDay);
    player->statdata[108].wins = static_cast<uint16_t>(wins);
    list.Add(std::move(player));
  }
  return list;
}

// The custom-game statistics a file holds (read without filtering), as "game/player/wins".
std::vector<std::string> CustomStatEntries(const std::filesystem::path& file) {
  std::vector<std::string> out;
  const auto bytes = ReadWholeFile(file);
  if (!bytes) return out;
  if (const auto entries = records::TCustomStatList::Decode(*bytes, false))
    for (const records::TCustomStat& e : *entries)
      out.push_back(e.GameName + "/" + e.Player + "/" + std::to_string(e.Stat.wins));
  return out;
}

TEST_F(DataSafety, DamagedCustomGameKeepsTheGroupsAndIsCopiedAside) {
  std::filesystem::create_directories(DataPath(""));
  // Two custom games; the player's favourites and a recent list naming the second.
  TCustomGamesList customs;
  TCustomGame game;
  game.GameBase = 108;
  game.dfTab = 34;
  game.dfFnd = 0;
  game.tabGrp = 9;
  game.GameName = "Mine";
  customs.AddGame(game);
  game.GameName = "Second";
  customs.AddGame(game);
  GameGroups groups(customs);
  groups.SetDefaults();
  groups.AddToFavorites(7);
  groups.RemoveFromFavorites(18);
  groups.AddtoRecentlyPlayed(1001);
  groups.AddtoRecentlyPlayed(108);
  ASSERT_TRUE(groups.SaveGameGroups(DataPath("tolvarcust.dat")));
  // The second game's base is out of range: that record is damaged.
  std::vector<uint8_t> bytes = customs.Serialize();
  bytes[8 + 112 + 4 + 1] = 0x7F;  // GameBase 32620 + 108
  ASSERT_TRUE(WriteFileAtomic(DataPath("custgame.dat"), bytes));

  {
    BoxAnswerer answers([](const QString&) { return QString("OK"); });
    Open(true);
    WaitFor([this] { return s().LastDealDone(); });
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].contains(Data("custgame.dat.corrupt")));
    Close(*window);
  }
  EXPECT_EQ(ReadWholeFile(DataPath("custgame.dat.corrupt")), bytes);
  TCustomGamesList after;
  EXPECT_TRUE(after.LoadGamesFromFile(DataPath("custgame.dat")));
  EXPECT_EQ(after.Count(), 1);
  GameGroups back(after);
  EXPECT_TRUE(back.LoadGameGroups(DataPath("tolvarcust.dat"), DataPath("custom.dat"), nullptr));
  EXPECT_TRUE(back.BelongsTo(7, 'G'));
  EXPECT_FALSE(back.BelongsTo(18, 'G'));
  // The game dealt at the start, then the kept ones: the custom game that could not be read keeps its entry.
  EXPECT_EQ(back.RecentList, (std::vector<int32_t>{10, 108, 1001}));
}

TEST_F(DataSafety, FailedWritesAtTheCloseAreReportedAndRetried) {
  Open(true);
  WaitFor([this] { return s().LastDealDone(); });
  // The statistics file's place is taken (as a full disk would refuse it): the close says so once.
  ASSERT_TRUE(QDir().mkpath(Data("tolvarstatn.dat")));
  BoxAnswerer answers([&](const QString& text) {
    if (text.contains(Data("tolvarstatn.dat"))) QDir(Data("tolvarstatn.dat")).removeRecursively();
    return QString("&Retry");
  });
  Close(*window);
  ASSERT_EQ(answers.texts.size(), 1);  // the retry succeeded: no second message
  EXPECT_TRUE(answers.texts[0].contains("could not be written"));
  EXPECT_FALSE(answers.texts[0].contains(Data("tolvarcust.dat")));
  EXPECT_TRUE(QFileInfo(Data("tolvarstatn.dat")).isFile());  // written by the retry
}

TEST_F(DataSafety, SavedGamesThatCannotBeOpenedAreReported) {
  store.Write("Cards", "Save_On_Exit", "1");
  std::filesystem::create_directories(DataPath(""));
  ASSERT_TRUE(WriteFileAtomic(DataPath("asg.lpg"), std::vector<uint8_t>{1, 2, 3}));
  {
    // A damaged auto-saved game: reported, copied aside, and a new game is dealt.
    BoxAnswerer answers([](const QString&) { return QString("OK"); });
    Open(true);
    WaitFor([this] { return s().LastDealDone(); });
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].contains(Data("asg.lpg.corrupt")));
    EXPECT_TRUE(s().LastDealDone());
    Close(*window);
    window.reset();
  }
  // A saved game named on the command line that is missing, or damaged.
  const QString damaged = home.path() + "/damaged.tolvar";
  ASSERT_TRUE(WriteFileAtomic(damaged.toStdString(), std::vector<uint8_t>{200, 0, 0, 0}));
  for (const QString& file : {home.path() + "/missing.tolvar", damaged}) {
    BoxAnswerer answers([](const QString&) { return QString("OK"); });
    TMain_F named(AppPaths::Resolve(), store, {file});
    named.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&named));
    GameSelectionAnswer selection;
    named.DeferredStart();
    WaitFor([&] { return named.session().LastDealDone(); });
    ASSERT_EQ(answers.texts.size(), 1) << file.toStdString();
    EXPECT_TRUE(answers.texts[0].contains(file)) << answers.texts[0].toStdString();
    EXPECT_TRUE(named.session().LastDealDone());
    Close(named);
  }
}

// Every data file that the start-up reads and the close writes back: found damaged, it is copied aside
// before anything can write over it and named with its copy in the one message of the start; what could
// be read of it stays, and no other file loses anything because of it. Temporary files that a killed
// write left are gone after the start.
TEST_F(DataSafety, EachDamagedFileIsCopiedAsideAndToldOnce) {
  struct Case {
    std::string file;
    // Writes the data files, the damaged one last; its damaged bytes.
    std::function<std::vector<uint8_t>()> write;
    // What the files hold after the close.
    std::function<void()> kept;
  };
  const Case cases[] = {
      {"tolvarstatn.dat",
       [&] {
         // Bob's record is cut off; his custom-game statistics must not go with him.
         TCustomGamesList customs;
         customs.AddGame(CustomGame("Mine"));
         EXPECT_TRUE(customs.SaveGamesToFile(DataPath("custgame.dat")));
         const records::TPlayerList players = TwoPlayers();
         records::TCustomStatList stats;
         stats.AddGame("Mine", players, kDay);
         stats.Get("Mine", "Anna", kDay).Stat.wins = 2;
         stats.Get("Mine", "Bob", kDay).Stat.wins = 3;
         EXPECT_TRUE(stats.Save(DataPath("tolvarcstat.dat")));
         std::vector<uint8_t> bytes = records::EncodePlayerFile(players);
         bytes.resize(bytes.size() - 100);
         return bytes;
       },
       [&] {
         EXPECT_EQ(CustomStatEntries(DataPath("tolvarcstat.dat")),
                   (std::vector<std::string>{"Mine/Anna/2", "Mine/Bob/3"}));
         records::TPlayerList players;
         records::LoadPlayerList(players, records::PlayerFiles::InFolder(DataPath("")), kDay, {});
         ASSERT_GE(players.Count(), 1);
         EXPECT_EQ(players.Name(0), "Anna");
         EXPECT_EQ(players.Record(0).statdata[108].wins, 5);
       }},
      {"tolvarcstat.dat",
       [&] {
         const records::TPlayerList players = TwoPlayers();
         EXPECT_TRUE(records::SaveStandardPlayerStat(players, DataPath("tolvarstatn.dat")));
         records::TCustomStatList stats;
         stats.AddGame("First", players, kDay);
         stats.AddGame("Second", players, kDay);
         stats.Get("First", "Bob", kDay).Stat.wins = 4;
         std::vector<uint8_t> bytes = stats.Encode();
         bytes[bytes.size() - 8] ^= 0xFF;  // the last entry's end marker
         return bytes;
       },
       [&] {
         // The entries before the damaged one.
         EXPECT_EQ(CustomStatEntries(DataPath("tolvarcstat.dat")),
                   (std::vector<std::string>{"First/Anna/0", "First/Bob/4", "Second/Anna/0"}));
       }},
      {"tolvarcust.dat",
       [&] {
         TCustomGamesList none;
         GameGroups groups(none);
         groups.SetDefaults();
         groups.AddToFavorites(7);
         std::vector<uint8_t> bytes = groups.Serialize();
         bytes.resize(bytes.size() / 2);
         return bytes;
       },
       [&] {
         TCustomGamesList none;
         GameGroups back(none);
         EXPECT_TRUE(back.LoadGameGroups(DataPath("tolvarcust.dat"), DataPath("custom.dat"), nullptr));
       }},
      {"tolvarseqcust.dat",
       [&] {
         records::TSequenceRec first, second;
         first.name = first.nameRu = "First";
         first.id = 1001;
         first.GamesList = {"Klondike", "FreeCell"};
         second.name = second.nameRu = "Second";
         second.id = 1002;
         second.GamesList = {"Spider"};
         std::vector<uint8_t> bytes = records::EncodeCustomSequences({&first, &second});
         bytes.resize(bytes.size() - 2);
         return bytes;
       },
       [&] {
         bool intact = false;
         const auto bytes = ReadWholeFile(DataPath("tolvarseqcust.dat"));
         ASSERT_TRUE(bytes);
         const std::vector<records::TSequenceRec> sequences = records::DecodeCustomSequences(*bytes, &intact);
         EXPECT_TRUE(intact);
         ASSERT_EQ(sequences.size(), 1u);
         EXPECT_EQ(sequences[0].name, "First");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    window.reset();
    QDir(home.path() + "/data").removeRecursively();
    std::filesystem::create_directories(DataPath(""));
    ASSERT_TRUE(WriteFileAtomic(DataPath("tolvarstatn.dat.tmp"), std::vector<uint8_t>{1, 2, 3}));
    const std::vector<uint8_t> damaged = c.write();
    ASSERT_TRUE(WriteFileAtomic(DataPath(c.file), damaged));
    {
      BoxAnswerer answers([](const QString&) { return QString("OK"); });
      Start();
      ASSERT_EQ(answers.texts.size(), 1) << answers.texts.join("\n").toStdString();
      EXPECT_TRUE(answers.texts[0].contains(Data(QString::fromStdString(c.file)) + "\n"))
          << answers.texts[0].toStdString();
      EXPECT_TRUE(answers.texts[0].contains(Data(QString::fromStdString(c.file + ".corrupt"))))
          << answers.texts[0].toStdString();
      EXPECT_FALSE(QFileInfo::exists(Data("tolvarstatn.dat.tmp")));
      Close(*window);
    }
    EXPECT_EQ(ReadWholeFile(DataPath(c.file + ".corrupt")), damaged);
    c.kept();
  }
}

// An auto-saved game that cannot be replayed (its journal does not fit its table) is kept aside like a
// damaged file, and told in the same one message as the other damaged files.
TEST_F(DataSafety, AnAutoSavedGameThatCannotBeReplayedIsKeptAndToldWithTheOtherDamage) {
  store.Write("Cards", "Save_On_Exit", "1");
  store.Write("Cards", "Game", "108");
  Start();
  const TControl* stock = s().Deck2->TopCard;
  ASSERT_NE(stock, nullptr);
  QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(stock->Left() + stock->Width() / 2, stock->Top() + 12));
  ASSERT_EQ(board().GameStarted(), 1);
  Close(*window);
  const auto saved = ReadWholeFile(DataPath("asg.lpg"));
  ASSERT_TRUE(saved);
  records::SavedGame game;
  ASSERT_EQ(records::DecodeSavedGame(*saved, game), records::SavedGameDamage::None);
  // The stock's card moves to the waste: its record names a card that was never dealt instead.
  const auto move = std::find_if(game.moves.begin(), game.moves.end(), [](const MoveData& m) { return m.IsMove(); });
  ASSERT_NE(move, game.moves.end());
  move->CardID = 200;
  const std::vector<uint8_t> unfit = records::EncodeSavedGame(game);
  ASSERT_TRUE(WriteFileAtomic(DataPath("asg.lpg"), unfit));
  const std::vector<uint8_t> garbage = {1, 2, 3};
  ASSERT_TRUE(WriteFileAtomic(DataPath("custgame.dat"), garbage));

  BoxAnswerer answers([](const QString&) { return QString("OK"); });
  Start();
  QStringList told;
  for (const QString& text : answers.texts)
    if (text.contains(".corrupt")) told.push_back(text);
  ASSERT_EQ(told.size(), 1) << answers.texts.join("\n").toStdString();
  EXPECT_TRUE(told[0].contains(Data("asg.lpg.corrupt"))) << told[0].toStdString();
  EXPECT_TRUE(told[0].contains(Data("custgame.dat.corrupt"))) << told[0].toStdString();
  EXPECT_EQ(ReadWholeFile(DataPath("asg.lpg.corrupt")), unfit);
  EXPECT_EQ(ReadWholeFile(DataPath("custgame.dat.corrupt")), garbage);
  EXPECT_TRUE(s().LastDealDone());
}

}  // namespace
}  // namespace quillon::test
