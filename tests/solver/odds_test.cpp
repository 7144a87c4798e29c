// Solving many deals in one go, the fair chances from what the player has seen, and the grade of a
// deal: the sampler deals only tables consistent with the seen cards, the same seed gives the same
// answer on any number of threads, an estimate stops when cancelled.
#include "solver/odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "engine/board.h"
#include "games/scripted_game.h"
#include "solver/batch.h"
#include "solver/grade.h"

namespace quillon::solver {
namespace {

PreparedTable Table(ScriptedGame& g, const char* game, const char* shuffle) {
  std::string error;
  EXPECT_TRUE(g.Deal(game, shuffle, error)) << error;
  return PrepareTable(g.session());
}

TEST(Batch, ShuffleListsAndRanges) {
  const struct {
    const char* text;
    std::vector<uint32_t> shuffles;  // empty: refused
  } cases[] = {
      {"1-3", {1, 2, 3}},   {"7,12,400-402", {7, 12, 400, 401, 402}},
      {"5-5", {5}},         {"4294967294-4294967295", {4294967294u, 4294967295u}},
      {"5-3", {}},          {"1-", {}},
      {"-4", {}},           {"1,,2", {}},
      {"1-4294967296", {}}, {"x-2", {}},
      {"0-1000000", {}},  // more than a million deals
  };
  for (const auto& c : cases) {
    std::vector<uint32_t> got;
    std::string error;
    const bool ok = ParseShuffles(c.text, got, error);
    EXPECT_EQ(ok, !c.shuffles.empty()) << c.text << ": " << error;
    if (ok) {
      EXPECT_EQ(got, c.shuffles) << c.text;
    } else {
      EXPECT_FALSE(error.empty()) << c.text;
    }
  }
}

// Two Cells 1 is lost, 2 won; the answers come in the order asked whatever thread finished first, a
// winning list is replayed, and the summary counts them.
TEST(Batch, AnswersInOrderOnSeveralThreads) {
  Limits l;
  l.maxNodes = 3'000'000;
  l.maxSeconds = 1200;
  std::vector<DealAnswer> answers;
  SolveDeals(467, {2, 1, 2}, l, 2, {}, [&](const DealAnswer& a) { answers.push_back(a); });
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].shuffle, 2u);
  EXPECT_EQ(answers[1].shuffle, 1u);
  EXPECT_EQ(answers[0].result.verdict, Verdict::Winnable) << answers[0].result.note;
  EXPECT_EQ(answers[1].result.verdict, Verdict::Unwinnable);
  EXPECT_EQ(answers[2].result.moves, answers[0].result.moves);
  ScriptedGame g;
  std::string error;
  ASSERT_TRUE(g.Deal("467", "2", error));
  EXPECT_EQ(CheckMoves(g, answers[0].result.moves), "");
  const BatchSummary s = Summarize(answers);
  EXPECT_EQ(s.deals, 3);
  EXPECT_EQ(s.winnable, 2);
  EXPECT_EQ(s.unwinnable, 1);
  EXPECT_DOUBLE_EQ(s.DecidedShare(), 1.0);
  EXPECT_EQ(s.positions, answers[0].result.stats.nodes * 2 + answers[1].result.stats.nodes);
}

// Every sample is a whole deal that keeps each seen card in its place and face: only the unseen
// cards trade places, among themselves.
TEST(Odds, SamplesKeepEverySeenCard) {
  const struct {
    const char* game;
    const char* shuffle;
    std::size_t unseen;
  } cases[] = {
      {"108", "3", 21 + 24},  // Klondike: face-down cards and the stock
      {"221", "3", 21},       // Yukon: face-down cards
      {"181", "3", 44 + 50},  // Spider: face-down cards and the stock
      {"487", "1", 0},        // HardCell's face-down cards
      {"32", "1", 0},         // FreeCell: nothing unseen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " " + c.shuffle);
    ScriptedGame g;
    const PreparedTable t = Table(g, c.game, c.shuffle);
    if (std::string(c.game) != "487") {
      EXPECT_EQ(t.Unseen().size(), c.unseen);
    }
    std::vector<Card> all = t.Cards();
    std::sort(all.begin(), all.end(), [](Card a, Card b) { return (a & ~kFaceDown) < (b & ~kFaceDown); });
    int differ = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      const PreparedTable s = t.Sample(seed);
      ASSERT_EQ(s.Cards().size(), t.Cards().size());
      EXPECT_EQ(s.Unseen(), t.Unseen());
      for (std::size_t i = 0; i < s.Cards().size(); ++i) {
        const bool unseen = std::count(t.Unseen().begin(), t.Unseen().end(), static_cast<int>(i)) > 0;
        if (!unseen) {
          EXPECT_EQ(s.Cards()[i], t.Cards()[i]) << "seen card " << i << " moved";
        }
        EXPECT_EQ(s.Cards()[i] & kFaceDown, t.Cards()[i] & kFaceDown) << i;
      }
      std::vector<Card> sampled = s.Cards();
      std::sort(sampled.begin(), sampled.end(), [](Card a, Card b) { return (a & ~kFaceDown) < (b & ~kFaceDown); });
      for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(sampled[i] & ~kFaceDown, all[i] & ~kFaceDown);
      differ += s.Cards() != t.Cards();
      EXPECT_EQ(t.Sample(seed).Cards(), s.Cards()) << "the same seed, the same deal";
    }
    EXPECT_EQ(differ > 0, t.Unseen().size() > 1);
  }
}

// HardCell deals some cards face down: those are the unseen ones.
TEST(Odds, FaceDownCardsAreUnseen) {
  ScriptedGame g;
  const PreparedTable t = Table(g, "487", "1");
  std::size_t down = 0;
  for (Card c : t.Cards()) down += IsDown(c);
  EXPECT_GT(down, 0u);
  EXPECT_EQ(t.Unseen().size(), down);
}

// The stock's cards are unseen until they come to the waste; once the stock has been turned over,
// every card in it has been seen there. An undone redeal leaves them unseen again.
TEST(Odds, AStockTurnedOverIsSeen) {
  ScriptedGame g;
  const auto unseen = [&g] { return PrepareTable(g.session()).Unseen().size(); };
  const PreparedTable dealt = Table(g, "108", "3");  // three cards a click, 24 in the stock
  EXPECT_EQ(dealt.Unseen().size(), 21u + 24u);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(g.ApplyLine("click 3"), "") << i;
  EXPECT_EQ(unseen(), 21u + 15u);
  for (int i = 0; i < 5; ++i) ASSERT_EQ(g.ApplyLine("click 3"), "") << i;
  EXPECT_EQ(unseen(), 21u);
  ASSERT_EQ(g.ApplyLine("click 3"), "");  // the redeal: the stock holds 24 cards seen on the waste
  EXPECT_EQ(unseen(), 21u);
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(g.Undo()) << i;  // the redeal undone, and clicks before it
  const auto stock = static_cast<std::size_t>(g.session().Deck2->CardsCount());
  EXPECT_GT(stock, 0u);
  EXPECT_EQ(unseen(), 21u + stock);
}

OddsOptions Quick(int samples, int jobs) {
  OddsOptions o;
  o.samples = samples;
  o.seed = 7;
  o.positionsPerSample = 20'000;
  o.jobs = jobs;
  return o;
}

TEST(Odds, TheSameSeedGivesTheSameAnswer) {
  ScriptedGame g;
  const PreparedTable t = Table(g, "108", "3");
  const Odds one = EstimateOdds(t, Quick(12, 1));
  const Odds two = EstimateOdds(t, Quick(12, 2));
  EXPECT_EQ(one.samples, 12);
  EXPECT_EQ(one.winnable + one.unwinnable + one.unknown, 12);
  EXPECT_EQ(two.winnable, one.winnable);
  EXPECT_EQ(two.unwinnable, one.unwinnable);
  EXPECT_EQ(two.unknown, one.unknown);
  OddsOptions other = Quick(12, 1);
  other.seed = 8;
  EXPECT_NE(SampleSeed(7, 0), SampleSeed(8, 0));
  EXPECT_NE(SampleSeed(7, 0), SampleSeed(7, 1));
  // FreeCell hides nothing: every sample is the deal itself, won.
  ScriptedGame f;
  const Odds freecell = EstimateOdds(Table(f, "32", "1"), Quick(4, 2));
  EXPECT_EQ(freecell.winnable, 4);
  EXPECT_EQ(freecell.Percent(), 100);
}

TEST(Odds, CancelStopsTheEstimate) {
  ScriptedGame g;
  const PreparedTable t = Table(g, "108", "1");
  std::atomic<bool> cancel{false};
  OddsOptions o = Quick(1000, 2);
  o.positionsPerSample = 1'000'000;
  o.cancel = &cancel;
  int reported = 0;
  o.progress = [&](int done) {
    reported = done;
    if (done >= 2) cancel = true;
  };
  const Odds odds = EstimateOdds(t, o);
  EXPECT_TRUE(odds.cancelled);
  EXPECT_GE(odds.samples, 2);
  EXPECT_LT(odds.samples, 1000);
  EXPECT_EQ(reported, odds.samples);

  cancel = true;
  const Odds none = EstimateOdds(t, o);
  EXPECT_TRUE(none.cancelled);
  EXPECT_EQ(none.samples, 0);
}

TEST(Grade, FromEffortAndChances) {
  const struct {
    Verdict verdict;
    int64_t positions;
    int odds;
    Grade grade;
  } cases[] = {
      {Verdict::Unwinnable, 100, 90, Grade::None},
      {Verdict::Unknown, 100, 90, Grade::None},
      {Verdict::Winnable, kEasyPositions, kEasyOdds, Grade::Easy},
      {Verdict::Winnable, kEasyPositions + 1, 90, Grade::Medium},
      {Verdict::Winnable, 100, kEasyOdds - 1, Grade::Medium},
      {Verdict::Winnable, kHardPositions, kHardOdds, Grade::Medium},
      {Verdict::Winnable, kHardPositions + 1, 100, Grade::Hard},
      {Verdict::Winnable, 100, kHardOdds - 1, Grade::Hard},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GradeOf(c.verdict, c.positions, c.odds), c.grade) << c.positions << " " << c.odds;
}

// Real deals of each grade: FreeCell 1 is won at once and hides nothing; Bisley 5 hides nothing but
// takes some 85,000 positions; Klondike 26 takes more than half a million; Two Cells 1 is lost.
TEST(Grade, OnATableOfDeals) {
  const struct {
    const char* game;
    const char* shuffle;
    Grade grade;
  } cases[] = {
      {"32", "1", Grade::Easy},
      {"10", "5", Grade::Medium},
      {"108", "26", Grade::Hard},
      {"467", "1", Grade::None},
  };
  for (const auto& c : cases) {
    ScriptedGame g;
    GradeOptions o;
    o.odds = Quick(4, 2);
    o.odds.positionsPerSample = 100'000;  // Bisley 5 hides nothing: each sample is won as the deal is
    const Graded r = GradeTable(Table(g, c.game, c.shuffle), o);
    EXPECT_EQ(r.grade, c.grade) << c.game << " " << c.shuffle << ": " << r.result.stats.nodes << " positions, "
                                << r.odds.Percent() << "%";
    EXPECT_EQ(r.odds.samples, c.grade == Grade::None ? 0 : 4);
  }
}

}  // namespace
}  // namespace quillon::solver
