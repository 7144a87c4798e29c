// The game flow's records answered by the records' services: statistics and the game log through a
// game's life, the last won game, the automatic bookmark, the recently played games.
#include "records/records_adapter.h"

#include <gtest/gtest.h>

#include "engine/board.h"
#include "games/custom_games.h"
#include "games/game_groups.h"
#include "games/game_session.h"
#include "io/binary_io.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "records/sequences.h"
#include "records/temp_dir.h"

namespace quillon {
namespace {

constexpr double kToday = 45000;

class RecordsAdapter : public ::testing::Test {
 protected:
  RecordsAdapter() {
    players.Add(records::Stat_type::Fresh("Anna", kToday));
    recs.today = kToday;
    adapter.Attach(&session);
    adapter.groups = &groups;
    session.board.clock = &clock;
    session.ClockSeed = [this] { return nextSeed++; };
    session.GameType = game_type::kKlondike;
  }

  const records::Stat_Rec& InMemory() { return players.Record(0).statdata[108]; }
  records::Stat_Rec OnDisk() const {
    records::TPlayerList list;
    records::LoadPlayerList(list, records::PlayerFiles::InFolder(dir.path()), kToday);
    return list.Record(0).statdata[108];
  }
  // A stock click: the first move of the game.
  void ClickStock() {
    bool action = false, clickable = false, onClick = false;
    TCard* top = session.Deck2->TopCard;
    session.Deck2->OnSelect(session.Deck2, top, action, true, clickable, onClick);
    session.board.SetGameStarted(1);
  }

  // Deals nothing: plays the dealt game to a win by putting every card straight onto its foundation
  // after the first move; the game timer then notices the win. Returns the score before the win.
  int WinDealtGame(int seconds) {
    ClickStock();
    session.board.WriteLog = false;
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) {
        TCard* c = session.board.FindCardByID(MakeCardID(1, suit, rank));
        c->HostDeck()->RemoveCard(c);
        c->SetFace(true);
        session.D3[suit]->AddCard(c);
      }
    session.board.WriteLog = true;
    const int score = session.board.Score();
    clock.AdvanceSeconds(seconds);
    TTimer& t = session.board.GameTimer;
    t.SetEnabled(true);
    for (int i = 0; i < 100 && t.Enabled(); ++i) t.Fire();
    return score;
  }

  records::test::TempDir dir;
  records::TPlayerList players;
  records::TCustomStatList custom;
  records::TLogManager log{dir / "tolvarlog.dat", dir / "tolvarlog.tmp"};
  records::TGameRecords recs{players, custom, log, dir / "tolvarstatn.dat", dir / "tolvarcstat.dat"};
  TCustomGamesList customs;
  GameGroups groups{customs};
  SessionRecords adapter{recs, dir / "Games"};
  ScriptedPrompts prompts;
  FixedClock clock{kToday + 0.5};
  GameSession session{&prompts, &adapter, nullptr};
  uint32_t nextSeed = 77;
};

TEST_F(RecordsAdapter, AbandonedGameIsProvisionallyLostThenCountedAndLogged) {
  session.Deal_MIClick();
  EXPECT_EQ(groups.RecentList, std::vector<int32_t>{108});
  ClickStock();
  // The first move writes the game to disk as lost, and only there.
  EXPECT_EQ(OnDisk().looses, 1);
  EXPECT_EQ(InMemory().looses, 0);
  // The automatic bookmark returns to the dealt position with the moves to redo.
  EXPECT_EQ(session.board.SavedMIndex, -1);
  EXPECT_EQ(session.board.SavedAllMoves, session.board.AllMoves);

  clock.AdvanceSeconds(60);
  prompts.PushYes();
  session.Deal_MIClick();
  EXPECT_EQ(InMemory().looses, 1);
  EXPECT_EQ(InMemory().CurrentStreak, 1);
  const auto logged = log.ReadAll();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].status, 0);
  EXPECT_EQ(logged[0].snumber, 108);
  EXPECT_EQ(logged[0].gnumber, 77);
  EXPECT_EQ(logged[0].score, -52);
  EXPECT_NEAR(logged[0].play_time, 60.0 / 86400, 1e-6);
}

TEST_F(RecordsAdapter, ReplayedDealIsLoggedButNotCounted) {
  session.SavedRandSeed = 5;
  session.deal_mode = 1;
  session.Deal_MIClick();
  ClickStock();
  EXPECT_FALSE(FileExists(dir / "tolvarstatn.dat")) << "no provisional loss for an uncounted game";
  prompts.PushYes();
  session.Deal_MIClick();
  EXPECT_EQ(InMemory().looses, 0);
  ASSERT_EQ(log.ReadAll().size(), 1u);
}

TEST_F(RecordsAdapter, WinIsCountedLoggedAndKeptAsLastFinished) {
  session.Deal_MIClick();
  const uint32_t seed = session.SavedRandSeed;
  const int score = WinDealtGame(90);

  EXPECT_EQ(InMemory().wins, 1);
  EXPECT_EQ(OnDisk().wins, 1);
  EXPECT_EQ(OnDisk().looses, 0) << "the provisional loss is gone once the win is written";
  EXPECT_NEAR(InMemory().BestTime, 90.0 / 86400, 1e-6);
  const auto logged = log.ReadAll();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].status, 1);
  EXPECT_EQ(logged[0].score, score);

  records::SavedGame last;
  const auto bytes = ReadWholeFile(dir / "Games" / std::string(records::kLastFinishedFileName));
  ASSERT_TRUE(bytes);
  ASSERT_EQ(records::DecodeSavedGame(*bytes, last), records::SavedGameDamage::None);
  EXPECT_TRUE(last.header.Won);
  EXPECT_EQ(last.header.GameType, 108);
  EXPECT_EQ(last.header.DealNumber, seed);
  EXPECT_FALSE(last.moves.empty());
}

TEST_F(RecordsAdapter, WinSummaryComparesWithEveryPlayerBeforeTheWin) {
  // Anna: 2 won, 1 lost, best 2 minutes, longest streak 2; Bob: 1 won, 1 lost, best 1 minute.
  records::Stat_Rec& anna = players.Record(0).statdata[108];
  anna.wins = 2, anna.looses = 1, anna.BestTime = 120.0 / 86400, anna.MaxWonStreak = 2;
  anna.CurrentStreak = 1, anna.StreakStatus = 1;
  players.Add(records::Stat_type::Fresh("Bob", kToday));
  records::Stat_Rec& bob = players.Record(1).statdata[108];
  bob.wins = 1, bob.looses = 1, bob.BestTime = 60.0 / 86400, bob.MaxWonStreak = 1;
  session.Deal_MIClick();
  WinDealtGame(90);
  const records::WinSummary w = adapter.LastWinSummary(90.0 / 86400);
  EXPECT_EQ(w.Won, " 3  (75%)");
  EXPECT_EQ(w.Lost, " 1  (25%)");
  EXPECT_EQ(w.Total, " 4");
  EXPECT_EQ(w.YourBestTime, " 00:02:00") << "the player's best time before this win";
  EXPECT_EQ(w.BestTime, " 00:01:00");
  EXPECT_EQ(w.BestWinRatio, " 67%");
  EXPECT_EQ(w.WinningStreak, " 2");
  EXPECT_EQ(w.LongestStreak, " 2");
  EXPECT_EQ(w.Stars, (std::vector<std::string>{"Your Best Time", "Best Win Ratio"}));
  // The summary part has run since: the best time and the longest streak are updated.
  EXPECT_NEAR(anna.BestTime, 90.0 / 86400, 1e-6);
}

TEST_F(RecordsAdapter, NoAutomaticBookmarkWhenSwitchedOff) {
  adapter.AutoSnapshot = false;
  session.Deal_MIClick();
  session.board.SavedMIndex = 5;
  ClickStock();
  EXPECT_EQ(session.board.SavedMIndex, 5);
  EXPECT_TRUE(session.board.SavedAllMoves.empty());
}

struct ExitSequence : records::SequencePrompts {
  int asked = 0;
  records::UnfinishedSequenceChoice AskUnfinishedSequence() override {
    ++asked;
    return records::UnfinishedSequenceChoice::ExitSequence;
  }
};

// A run ended by the player: its current game is recorded lost inside the run, which closes the run's
// statistics; the game dealt next is an ordinary one.
TEST_F(RecordsAdapter, EndingARunRecordsItsCurrentGameInTheRun) {
  records::CatalogueSequenceGames games;
  records::TSequenceManager manager(dir / "tolvarseq.dat", dir / "tolvarseqcust.dat",
                                    {&games, &players, kToday, 1, nullptr});
  records::TSequenceLogManager seqLog(dir / "tolvarlogseq.dat", manager, dir / "tolvarcurseq.dat");
  manager.SequenceLogManager = &seqLog;
  recs.sequences = &manager;
  ExitSequence answer;
  adapter.sequencePrompts = &answer;
  records::TSequenceRec* two = manager.CreateSequence("Two", "Two", {108, 181}, 1001);
  manager.StartSequence(two);
  manager.JustStarted = true;

  session.GameType = game_type::kSpider;
  session.Deal_MIClick();
  EXPECT_EQ(session.GameType, 108) << "the run decides the game";
  EXPECT_EQ(two->FirstGameShuffleNumber, static_cast<int32_t>(session.SavedRandSeed));
  EXPECT_FALSE(manager.JustStarted);
  ClickStock();

  session.Deal_MIClick();
  EXPECT_EQ(answer.asked, 1);
  EXPECT_FALSE(manager.isActive);
  EXPECT_FALSE(adapter.SequenceActive());
  EXPECT_EQ(manager.LoadSequenceStat(*two, "Anna").looses, 1);
  EXPECT_EQ(seqLog.ReadAll().size(), 1u);
  EXPECT_TRUE(session.Shuffled);

  // The ordinary game's loss stays out of the run.
  ClickStock();
  prompts.PushYes();
  session.Deal_MIClick();
  EXPECT_EQ(log.ReadAll().size(), 2u);
  EXPECT_EQ(seqLog.ReadAll().size(), 1u);
}

// Starting a run while an ordinary game has moves: that game is an ordinary loss only; the run's log,
// statistics and score history see nothing of it.
TEST_F(RecordsAdapter, StartingARunKeepsTheAbandonedOrdinaryGameOutOfIt) {
  records::CatalogueSequenceGames games;
  records::TSequenceManager manager(dir / "tolvarseq.dat", dir / "tolvarseqcust.dat",
                                    {&games, &players, kToday, 1, nullptr});
  records::TSequenceLogManager seqLog(dir / "tolvarlogseq.dat", manager, dir / "tolvarcurseq.dat");
  manager.SequenceLogManager = &seqLog;
  recs.sequences = &manager;
  session.Deal_MIClick();
  ClickStock();

  records::TSequenceRec* two = manager.CreateSequence("Two", "Two", {108, 181}, 1001);
  manager.StartSequence(two);
  manager.JustStarted = true;
  session.Deal_MIClick();
  EXPECT_TRUE(manager.isActive);
  EXPECT_EQ(log.ReadAll().size(), 1u);
  EXPECT_EQ(InMemory().looses, 1);
  EXPECT_TRUE(seqLog.ReadAll().empty());
  EXPECT_EQ(manager.LoadSequenceStat(*two, "Anna").looses, 0);
}

}  // namespace
}  // namespace quillon
