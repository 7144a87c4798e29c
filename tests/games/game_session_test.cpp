/*
 * Drives GameSession through SessionFixture. Tests deal with Deal_MIClick or DealShuffle, mark the
 * game started on the board, and queue answers in prompts before any call that asks a question. A
 * request only schedules a deal, so tests fire redeal_timer to carry it out. The records member
 * collects lost, finished and won games, so the tests check what counts as well as what is on the
 * table. Covered are replaying a deal, the shuffle history, the Select Shuffle range, new-game
 * confirmation, Random Game, game over and Collect to Foundations.
 */
#include "games/game_session.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine/random.h"
#include "games/session_fixture.h"

namespace quillon {
namespace {

using test::SessionFixture;

using GameFlow = SessionFixture;

TEST_F(GameFlow, RestartDealsTheIdenticalTable) {
  session.GameType = game_type::kKlondike;
  session.Deal_MIClick();
  const uint32_t seed = session.SavedRandSeed;
  EXPECT_TRUE(session.PutIntoStat);
  const std::string dealt = Table();
  bool action = false, clickable = false, onClick = false;
  TCard* top = session.Deck2->TopCard;
  // Clicking the stock's top card changes the table, so the replay must truly rebuild the deal.
  session.Deck2->OnSelect(session.Deck2, top, action, true, clickable, onClick);  // a stock click
  ASSERT_NE(Table(), dealt);
  session.board.SetGameStarted(1);
  // A started game makes the replay ask first, so a yes is queued.
  prompts.PushYes();
  session.Replay1Click();
  EXPECT_EQ(session.SavedRandSeed, seed);
  EXPECT_EQ(Table(), dealt);
  EXPECT_FALSE(session.PutIntoStat) << "a replayed deal does not count";
  // After a replay, deal_mode is back at 0.
  EXPECT_EQ(session.deal_mode, 0);
}

TEST_F(GameFlow, ShuffleListKeepsTwentyNewestFirst) {
  session.GameType = game_type::kKlondike;
  // The messages below show that the fixture's seeds run from 1000, one per deal, so 21 deals give
  // 1000..1020.
  for (int i = 0; i < 21; ++i) session.Deal_MIClick();
  ASSERT_EQ(session.Shuffle_List.size(), 20u);
  EXPECT_EQ(session.Shuffle_List.front(), "1020");
  EXPECT_EQ(session.Shuffle_List.back(), "1001") << "1000, the oldest, is pushed out";
  nextSeed = 1010;  // a listed number moves to the top without duplication
  session.Deal_MIClick();
  EXPECT_EQ(session.Shuffle_List.size(), 20u);
  EXPECT_EQ(session.Shuffle_List.front(), "1010");
  EXPECT_EQ(std::count(session.Shuffle_List.begin(), session.Shuffle_List.end(), "1010"), 1);
}

TEST_F(GameFlow, SelectShuffleRange) {
  session.GameType = game_type::kKlondike;
  // 4294967296 is one past the largest 32-bit unsigned value, so it is refused with the message
  // below.
  EXPECT_EQ(session.SelectShuffleOK("4294967296"), SelectShuffleResult::OutOfRange);
  ASSERT_EQ(prompts.Log.size(), 1u);
  EXPECT_EQ(prompts.Log[0].Text, "Game number doesn't fit the range 0..4294967295");
  EXPECT_EQ(session.SelectShuffleOK("12a"), SelectShuffleResult::OutOfRange);
  EXPECT_EQ(session.SelectShuffleOK(""), SelectShuffleResult::OutOfRange);
  // Digits pass and letters are refused, except that 'v' passes when the second argument is true.
  EXPECT_FALSE(ShuffleKeyAccepted(U'a', false));
  EXPECT_TRUE(ShuffleKeyAccepted(U'7', false));
  EXPECT_TRUE(ShuffleKeyAccepted(U'v', true));

  // The largest value is accepted, but acceptance only schedules the deal. Firing the timer deals
  // it.
  EXPECT_EQ(session.SelectShuffleOK("4294967295"), SelectShuffleResult::Accepted);
  EXPECT_TRUE(session.redeal_timer.Enabled());
  session.redeal_timer.Fire();
  EXPECT_EQ(session.SavedRandSeed, 4294967295u);
  EXPECT_TRUE(session.Shuffled);
  EXPECT_EQ(session.Caption(), "Quillon  -  Klondike [#4294967295]");
  EXPECT_EQ(session.Shuffle_List.front(), "4294967295");
}

TEST_F(GameFlow, DecliningSelectedShuffleKeepsNextNewGameFresh) {
  session.GameType = game_type::kKlondike;
  session.Deal_MIClick();
  session.board.SetGameStarted(1);
  // Declining on a started game yields Declined, resets deal_mode and schedules no redeal.
  prompts.PushNo();
  EXPECT_EQ(session.SelectShuffleOK("77"), SelectShuffleResult::Declined);
  EXPECT_EQ(session.deal_mode, 0);
  EXPECT_FALSE(session.redeal_timer.Enabled());
}

TEST_F(GameFlow, ConfirmationAndAbandonedGames) {
  session.GameType = game_type::kKlondike;
  session.Deal_MIClick();
  session.Deal_MIClick();  // not started: no question, no loss
  EXPECT_TRUE(prompts.Log.empty());
  EXPECT_TRUE(records.lost.empty());

  session.board.SetGameStarted(1);
  // SavedGameType holds the type to return to if the player declines.
  session.SavedGameType = 181;
  session.GameType = game_type::kFlowerGarden;
  prompts.PushNo();
  session.Deal_MIClick();
  EXPECT_EQ(session.GameType, 181) << "declining restores SavedGameType";
  EXPECT_EQ(session.board.GameStarted(), 1);

  session.GameType = game_type::kKlondike;
  session.SavedGameType = kNoGameType;
  const uint32_t abandoned = session.SavedRandSeed;
  // This answers yes with the box ticked.
  prompts.PushYes(true);
  session.Deal_MIClick();
  EXPECT_FALSE(session.ConfirmNewGame) << "the ticked box stops further confirmations";
  ASSERT_EQ(records.lost.size(), 1u);
  // The lost record pairs the type with the seed of the abandoned deal.
  EXPECT_EQ(records.lost[0], std::make_pair(int32_t{108}, abandoned));
}

TEST_F(GameFlow, ReplayRequestsRecordTheAbandonedGameUnderItsOwnNumber) {
  // Both requests name the next deal before it is dealt; the started game left behind is lost as dealt.
  const struct {
    const char* request;
    std::function<void(GameSession&)> ask;
  } cases[] = {
      {"Select Shuffle", [](GameSession& s) { EXPECT_EQ(s.SelectShuffleOK("77"), SelectShuffleResult::Accepted); }},
      {"a logged game", [](GameSession& s) { s.ReplayLoggedGame(108, 77); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    records.lost.clear();
    session.GameType = 108;
    session.Deal_MIClick();
    const uint32_t played = session.SavedRandSeed;
    ASSERT_NE(played, 77u);
    session.board.SetGameStarted(1);
    // With confirmation off, no answer needs to be queued.
    session.ConfirmNewGame = false;
    c.ask(session);
    session.redeal_timer.Fire();
    EXPECT_EQ(session.SavedRandSeed, 77u);
    ASSERT_EQ(records.lost.size(), 1u);
    // The game is lost under the seed it was played with, not under 77.
    EXPECT_EQ(records.lost[0], std::make_pair(int32_t{108}, played));
  }
}

TEST_F(GameFlow, RandomGameCanChooseYukon) {
  // Find a generator state whose draw among seven is the last entry.
  uint32_t seed = 0;
  // The loop searches for a seed whose draw among seven gives index 6.
  for (;; ++seed) {
    SetRandSeed(seed);
    if (Random(7) == 6) break;
  }
  SetRandSeed(seed);
  // With that seed restored, Random Game draws the same value, picks 221 and schedules the deal.
  session.RandomGame1Click();
  EXPECT_EQ(session.GameType, 221);
  EXPECT_TRUE(session.redeal_timer.Enabled());
}

TEST_F(GameFlow, EveryDealableTypeDealsAndOthersDealAsBisley) {
  for (const DealableGame& g : DealableGames()) {
    DealShuffle(g.Type, 5);
    EXPECT_TRUE(session.LastDealDone()) << g.Type;
    EXPECT_EQ(session.GameType, g.Type);
    EXPECT_FALSE(session.board.Decks().empty()) << g.Type;
  }
  // Type 2 has no deal of its own and becomes type 10, both as GameType and as LaunchedGameType.
  DealShuffle(2, 5);  // no deal of its own: dealt as Bisley
  EXPECT_TRUE(session.LastDealDone());
  EXPECT_EQ(session.GameType, 10);
  EXPECT_EQ(session.LaunchedGameType, 10);
}

TEST_F(GameFlow, CheckOnGameOverNeedsFullFoundations) {
  DealShuffle(game_type::kKlondike, 3);
  // A fresh deal still has cards outside the foundations.
  EXPECT_FALSE(session.CheckOnGameOver(session.D3, 4));
  EmptyTable();
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) Put(session.D3[suit], Card(suit, rank));
  EXPECT_TRUE(session.CheckOnGameOver(session.D3, 4));
  // A count of 0 returns false even when all four foundations are full.
  EXPECT_FALSE(session.CheckOnGameOver(session.D3, 0));
}

TEST_F(GameFlow, WinGoesThroughGameOver) {
  DealShuffle(game_type::kKlondike, 3);
  session.board.SetGameStarted(1);
  EmptyTable();
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) Put(session.D3[suit], Card(suit, rank));
  // The tick finds the game over, counts the win and closes the summary.
  Tick();
  EXPECT_EQ(records.finished, 1);
  EXPECT_EQ(records.wins, std::vector<int32_t>{108});
  EXPECT_TRUE(session.board.Decks().empty()) << "closing the summary leaves an empty table";
  EXPECT_FALSE(session.redeal_timer.Enabled());
}

TEST_F(GameFlow, ANewDealClearsTheTipOfTheLastGamesPile) {
  session.board.FTipsInStatus = true;
  DealShuffle(game_type::kKlondike, 3);
  // ShowInfo puts this pile's tip in the status bar. The next deal must clear it.
  session.Deck2->ShowInfo();
  ASSERT_FALSE(session.board.StatusTip().empty());
  DealShuffle(game_type::kFreeCell, 3);
  EXPECT_EQ(session.board.StatusTip(), "");
}

TEST_F(GameFlow, CollectToFoundationsIsOfferedOnceTheGameRunsAndStartsIt) {
  DealShuffle(game_type::kKlondike, 3);
  // Collect to Foundations is not offered before the game has started.
  EXPECT_FALSE(session.CollectToFoundationsEnabled());
  EmptyTable();
  Put(session.D1[1], Card(kSuitHearts, 1));
  Put(session.D1[2], Card(kSuitHearts, 2));
  session.miCollectToFoundationsClick();
  EXPECT_EQ(Cards(session.D1[1]), "");
  EXPECT_EQ(Cards(session.D1[2]), "");
  EXPECT_EQ(session.board.GameStarted(), 1) << "the moves made count: the game has started";
  EXPECT_TRUE(session.CollectToFoundationsEnabled());
}

}  // namespace
}  // namespace quillon
