/*
 * Checks the board's move journal: the 28-byte MoveData record layout, how moves, turns, groups,
 * redeals and rotations are journaled, undone and redone, the per-card position arrays, packing
 * and snapshots, and the refusal of records that do not fit the table. The Journal fixture lays
 * out four piles of known cards and zeroes LogMoves after StartPlay, so move counts start fresh.
 * It also hooks the board's move and undo/redo events to append tagged strings to events, letting
 * tests compare both table contents and event order. Describe prints a pile bottom to top, with #
 * marking a face-down card. In these tests UndoMove returns false when the step it undoes brings
 * the journal back to its start, and RedoMove returns false when a record does not fit the table.
 */
#include "engine/journal.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace quillon {
namespace {

using test::BoardFixture;

TEST(MoveDataBytes, LayoutOfEachKind) {
  MoveData move;
  move.ShowA = 1;
  move.DLeft = 0x01020304;
  move.DFrom = 7;
  move.DTo = 9;
  move.CardID = 200;
  // ShowA lands in byte 0, DLeft in bytes 4 to 7 lowest byte first, the kind in byte 12, DFrom in
  // 13, DTo in 14 and CardID in 17.
  const std::array<uint8_t, 28> expected = {1, 0, 0, 0, 4, 3, 2, 1, 0, 0, 0, 0, 0, 7,
                                            9, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(move.ToBytes(), expected);
  EXPECT_EQ(MoveData::FromBytes(expected), move);

  MoveData negative;
  negative.DLeft = -2;
  const auto b = negative.ToBytes();
  // −2 is stored as two's complement: FE, then FF up to byte 7.
  EXPECT_EQ(b[4], 0xFE);
  EXPECT_EQ(b[7], 0xFF);
  EXPECT_EQ(MoveData::FromBytes(b)->DLeft, -2);

  MoveData groupEnd;
  groupEnd.Kind = MoveKind::GroupEnd;
  auto g = groupEnd.ToBytes();
  // Byte 12 holds the kind; a group end writes 2 there.
  EXPECT_EQ(g[12], 2);
  // Bytes a group marker does not define are ignored when read.
  g[0] = 0x55;
  g[13] = 3;
  g[20] = 0xAA;
  EXPECT_EQ(MoveData::FromBytes(g), groupEnd);

  MoveData turnOver;
  turnOver.Kind = MoveKind::TurnOver;
  turnOver.DFrom = 2;
  turnOver.DTo = 1;
  turnOver.TurnCard = 1;
  auto t = turnOver.ToBytes();
  // Byte 17 is not read for a turn-over, so changing it leaves the decoded record equal.
  t[17] = 99;  // not defined for a turn-over
  EXPECT_EQ(MoveData::FromBytes(t), turnOver);

  std::array<uint8_t, 28> bad{};
  // A record whose kind byte is 4 decodes to no value.
  bad[12] = 4;
  EXPECT_FALSE(MoveData::FromBytes(bad).has_value());
}

// Waste (pile 1), tableau A (pile 2), tableau B (pile 3), stock (pile 4).
class Journal : public ::testing::Test, public BoardFixture {
 protected:
  void SetUp() override {
    waste = NewPile(0, 0);
    a = NewPile(100, 0);
    a->SetVShift(18);
    b = NewPile(200, 0);
    b->SetVShift(18);
    stock = NewPile(300, 0);
    Put(a, kSuitSpades, 13, false);
    Put(a, kSuitSpades, 12);  // card 51
    Put(a, kSuitSpades, 11);  // card 50
    Put(b, kSuitHearts, 1);
    Put(stock, kSuitClubs, 11, false);
    Put(stock, kSuitClubs, 12, false);  // card 12
    board.StartPlay();
    // Zeroing the count after StartPlay makes every LogMoves check count only the test's own
    // moves.
    board.LogMoves = 0;
    board.OnMadeMove = [this](TDeck*) { events.push_back("made"); };
    board.OnAfterUndo = [this](TDeck* d, TDeck* s) { events.push_back("afterUndo " + Name(d) + " " + Name(s)); };
    board.OnAfterRedo = [this](TDeck* d, TDeck* s) { events.push_back("afterRedo " + Name(d) + " " + Name(s)); };
    board.OnDuringUndo = [this](TDeck* s, TDeck* d, TCard*) { events.push_back("duringUndo " + Name(s) + " " + Name(d)); };
    board.OnDuringRedo = [this](TDeck* s, TDeck* d, TCard*) { events.push_back("duringRedo " + Name(s) + " " + Name(d)); };
  }

  // Maps each pile to its tag, with "-" for null; any pile other than the first three is named
  // "stock".
  std::string Name(TDeck* d) const {
    if (!d) return "-";
    if (d == waste) return "waste";
    if (d == a) return "a";
    if (d == b) return "b";
    return "stock";
  }

  std::string Table() const {
    return Describe(waste) + " | " + Describe(a) + " | " + Describe(b) + " | " + Describe(stock);
  }

  TDeck *waste = nullptr, *a = nullptr, *b = nullptr, *stock = nullptr;
  std::vector<std::string> events;
};

TEST_F(Journal, StockCardDealtThenTurnedIsOneStep) {
  const std::string before = Table();
  TCard* c12 = stock->TopCard;
  // The deal and the turn of the same card are journaled as two records but undone and redone as
  // one step.
  waste->MoveCards(c12);
  c12->SetFace(true);
  ASSERT_EQ(board.AllMoves.size(), 2u);
  EXPECT_TRUE(board.AllMoves[0].IsMove());
  EXPECT_TRUE(board.AllMoves[1].IsTurn());
  // The turn record's DFrom and ShowA are both 0.
  EXPECT_EQ(board.AllMoves[1].DFrom, 0);
  EXPECT_EQ(board.AllMoves[1].ShowA, 0);
  EXPECT_EQ(board.LogMoves, 1);  // the turn is not counted
  const std::string after = Table();

  // This one undo restores both records and reaches the journal's start.
  EXPECT_FALSE(board.UndoMove());
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(board.MIndex, -1);
  EXPECT_TRUE(board.RedoMove());
  EXPECT_EQ(Table(), after);
  EXPECT_EQ(board.MIndex, 1);
  EXPECT_EQ(board.LogMoves, 1);  // replay journals nothing
  EXPECT_EQ(board.AllMoves.size(), 2u);
}

TEST_F(Journal, MoveThenTurnOfAnotherCardIsTwoSteps) {
  TCard* jack = a->TopCard;
  b->MoveCards(a->GetCardByNum(2));  // queen and jack of spades onto the ace... by hand, no rules here
  EXPECT_EQ(Describe(b), "AH QS JS");
  a->TopCard->SetFace(true);  // the king it uncovered
  EXPECT_EQ(board.LogMoves, 1);
  // A turn of a different card than the one just moved is its own step.
  EXPECT_TRUE(board.UndoMove());  // the turn alone
  EXPECT_FALSE(a->TopCard->Face());
  EXPECT_EQ(Describe(b), "AH QS JS");
  EXPECT_FALSE(board.UndoMove());  // then the move
  EXPECT_EQ(Describe(a), "#KS QS JS");
  EXPECT_EQ(jack->HostDeck(), a);
}

TEST_F(Journal, GroupIsUndoneAndRedoneAsOneStep) {
  board.BeginMove();
  waste->MoveCards(a->TopCard);  // card 50
  waste->MoveCards(a->TopCard);  // card 51
  board.EndMove();
  // Four records: group begin, two moves, group end.
  ASSERT_EQ(board.AllMoves.size(), 4u);
  EXPECT_EQ(board.LogMoves, 1);
  events.clear();
  EXPECT_FALSE(board.UndoMove());
  EXPECT_EQ(Describe(a), "#KS QS JS");
  EXPECT_EQ(board.MIndex, -1);  // the record before the group begin
  EXPECT_EQ(events.back(), "made");
  // The undo ends with an afterUndo that names no piles, then "made".
  EXPECT_EQ(events[events.size() - 2], "afterUndo - -");

  events.clear();
  EXPECT_TRUE(board.RedoMove());
  EXPECT_EQ(Describe(waste), "JS QS");
  EXPECT_EQ(board.MIndex, 3);  // on the group end
  // Each move in the group fires duringRedo; the first afterRedo names no piles, and the last
  // names the piles of the final move.
  const std::vector<std::string> expected = {"duringRedo a waste", "afterRedo - -", "duringRedo a waste",
                                             "afterRedo waste a", "made"};
  EXPECT_EQ(events, expected);
}

TEST_F(Journal, TwoMovesOfOneCardAreTwoSteps) {
  TCard* jack = a->TopCard;
  // The same card moved twice makes two separate steps.
  b->MoveCards(jack);
  waste->MoveCards(jack);
  EXPECT_EQ(board.LogMoves, 2);
  EXPECT_TRUE(board.UndoMove());
  EXPECT_EQ(jack->HostDeck(), b);
  EXPECT_FALSE(board.UndoMove());
  EXPECT_EQ(jack->HostDeck(), a);
  EXPECT_FALSE(board.UndoMove());  // nothing left: only the closing events
  EXPECT_EQ(jack->HostDeck(), a);
  EXPECT_EQ(board.LogMoves, 2);  // undo does not reduce the count
}

TEST_F(Journal, NewMoveAfterUndoForgetsTheRedoTail) {
  TCard* jack = a->TopCard;
  b->MoveCards(jack);
  board.UndoMove();
  // After the undo only a redo is pending, which these two flags report.
  EXPECT_TRUE(board.OneMoveRedo);
  EXPECT_FALSE(board.OneMoveUndo);
  // A new move drops the undone record, leaving just this one.
  waste->MoveCards(jack);
  EXPECT_TRUE(board.OneMoveUndo);
  EXPECT_FALSE(board.OneMoveRedo);
  ASSERT_EQ(board.AllMoves.size(), 1u);
  EXPECT_EQ(board.AllMoves[0].DTo, waste->DeckID());
  EXPECT_TRUE(board.RedoMove());  // nothing to redo
  EXPECT_EQ(jack->HostDeck(), waste);
  EXPECT_EQ(board.MIndex, 0);
}

TEST_F(Journal, OnAfterMoveHandlerGroupsTheMoveWithItsTurn) {
  // The destination's handler turns the card the move uncovered: both become one step.
  a->OnAfterMove = [](TDeck*, TDeck*, TCard*) {};
  // The destination's handler turns the card the move uncovered; the board wraps the move and the
  // turn in a group begin and end on its own.
  b->OnAfterMove = [this](TDeck* source, TDeck*, TCard*) {
    if (source->TopCard && !source->TopCard->Face()) source->TopCard->SetFace(true);
  };
  b->MoveCards(a->GetCardByNum(2));
  EXPECT_TRUE(a->TopCard->Face());
  ASSERT_EQ(board.AllMoves.size(), 4u);
  EXPECT_EQ(board.AllMoves.front().Kind, MoveKind::GroupBegin);
  EXPECT_EQ(board.AllMoves.back().Kind, MoveKind::GroupEnd);
  // The automatic group is closed once the handler returns.
  EXPECT_FALSE(board.movestarted);
  EXPECT_EQ(board.LogMoves, 1);
  EXPECT_FALSE(board.UndoMove());
  EXPECT_EQ(Describe(a), "#KS QS JS");
  EXPECT_TRUE(board.RedoMove());
  EXPECT_EQ(Describe(a), "KS");
  EXPECT_EQ(Describe(b), "AH QS JS");
  EXPECT_EQ(board.AllMoves.size(), 4u);  // handlers do not run during a replay
}

TEST_F(Journal, TurnOverUndoAndRedoWithStockMarks) {
  Put(waste, kSuitDiamonds, 2);
  Put(waste, kSuitDiamonds, 3);
  // Rotation number 2 with counter 1 allows this one redeal.
  board.SetRotation_Number(2);
  board.SetRotation_Counter(1);
  stock->SetShowEmpty(kShowEmptyRedeal);
  // Redeal: the waste goes back onto the (emptied) stock face down.
  while (stock->TopCard) b->AddCard(stock->RemoveCard(stock->TopCard));
  stock->TurnDeckOver(waste, true);
  // After the redeal the counter reads 2 and the stock shows the no-redeal mark; undo must restore
  // both earlier values.
  board.SetRotation_Counter(2);
  stock->SetShowEmpty(kShowEmptyNoRedeal);
  EXPECT_EQ(Describe(stock), "#3D #2D");

  EXPECT_FALSE(board.UndoMove());
  EXPECT_EQ(Describe(waste), "2D 3D");
  EXPECT_EQ(board.Rotation_Counter(), 1);
  EXPECT_EQ(stock->ShowEmpty(), kShowEmptyRedeal);

  EXPECT_TRUE(board.RedoMove());
  EXPECT_EQ(Describe(stock), "#3D #2D");
  EXPECT_EQ(board.Rotation_Counter(), 2);
  EXPECT_EQ(stock->ShowEmpty(), kShowEmptyNoRedeal);

  // A negative counter is not counted.
  board.SetRotation_Counter(-1);
  // With the counter at −1, undo leaves it unchanged.
  board.UndoMove();
  EXPECT_EQ(board.Rotation_Counter(), -1);
}

TEST_F(Journal, RotationRecordsInsideAGroup) {
  board.SetRotation_Counter(0);
  int undone = 0, redone = 0;
  board.OnUndoRotation = [&](TDeck*) { ++undone; };
  board.OnRedoRotation = [&](TDeck*) { ++redone; };
  board.BeginMove();
  // A rotation record inside a group: undo lowers the counter from 1 to 0 and calls OnUndoRotation
  // once, and redo reverses both.
  board.AddRotation();
  waste->MoveCards(stock->TopCard);
  board.EndMove();
  board.SetRotation_Counter(1);
  board.UndoMove();
  EXPECT_EQ(board.Rotation_Counter(), 0);
  EXPECT_EQ(undone, 1);
  board.RedoMove();
  EXPECT_EQ(board.Rotation_Counter(), 1);
  EXPECT_EQ(redone, 1);
  // The Queen of Clubs is redone onto the waste still face down.
  EXPECT_EQ(Describe(waste), "#QC");
}

TEST_F(Journal, PositionsFollowTheCardsAndTheSnapshots) {
  TCard* jack = a->TopCard;
  const auto& p = board.CurrentPosition;
  // CurrentPosition is indexed by CardID − 1 and holds the pile, the place counted from the top
  // starting at 1, and the face. The Jack on top is at 1 and the King at the bottom is at 3.
  EXPECT_EQ(p[jack->CardID() - 1], (CardPositionData{a->DeckID(), 1, true}));
  EXPECT_EQ(p[a->BottomCard->CardID() - 1], (CardPositionData{a->DeckID(), 3, false}));
  const CardPositionArray before = p;

  b->MoveCards(jack);
  EXPECT_EQ(p[jack->CardID() - 1], (CardPositionData{b->DeckID(), 1, true}));
  EXPECT_EQ(p[b->BottomCard->CardID() - 1].DPosition, 2);
  EXPECT_EQ(p[a->BottomCard->CardID() - 1].DPosition, 2);
  // PrevPosition holds the positions as they were before the last move.
  EXPECT_EQ(board.PrevPosition, before);

  board.UndoMove();
  // After an undo, PrevPosition no longer holds a snapshot.
  EXPECT_EQ(board.PrevPosition[0].DeckID, -1);
  EXPECT_EQ(p, before);
  const CardPositionArray undone = p;
  board.RedoMove();
  EXPECT_EQ(board.PrevPosition, undone);

  // A card taken from the middle closes the gap in the positions too.
  TCard* queen = a->TopCard;
  a->RemoveCard(a->BottomCard);
  EXPECT_EQ(p[queen->CardID() - 1].DPosition, 1);
  // A card taken off the table gets pile −1, place 0 and face down.
  EXPECT_EQ(p[Card(kSuitSpades, 13)->CardID() - 1], (CardPositionData{-1, 0, false}));
}

TEST_F(Journal, PackingAndSnapshotOfTheJournal) {
  waste->MoveCards(stock->TopCard);
  waste->MoveCards(stock->TopCard);
  b->MoveCards(a->TopCard);
  // The snapshot records index 2, the last of three moves.
  board.SaveMoves();
  EXPECT_EQ(board.SavedMIndex, 2);
  board.UndoMove();
  // PackMoves drops the undone record past MIndex, leaving two.
  board.PackMoves();
  EXPECT_EQ(board.AllMoves.size(), 2u);
  // PackStartMoves empties the journal and resets the index.
  board.PackStartMoves();
  EXPECT_TRUE(board.AllMoves.empty());
  EXPECT_EQ(board.MIndex, -1);
  // RestoreMoves brings back the saved three records and index 2.
  board.RestoreMoves();
  EXPECT_EQ(board.AllMoves.size(), 3u);
  EXPECT_EQ(board.MIndex, 2);
  // StartPlay clears both the journal and the snapshot index.
  board.StartPlay();
  EXPECT_TRUE(board.AllMoves.empty());
  EXPECT_EQ(board.SavedMIndex, -1);
}

TEST_F(Journal, ReplayingAWholeJournalOnAFreshTable) {
  TCard* jack = a->TopCard;
  b->MoveCards(jack);
  board.BeginMove();
  waste->MoveCards(stock->TopCard);
  waste->TopCard->SetFace(true);
  board.EndMove();
  const std::string final = Table();
  const auto journal = board.AllMoves;

  // Undo runs until it reports the journal's start.
  while (board.UndoMove()) {
  }
  board.AllMoves = journal;
  board.MIndex = -1;
  int calls = 0;
  while (board.MIndex < static_cast<int>(journal.size()) - 1 && calls++ < 50) ASSERT_TRUE(board.RedoMove());
  EXPECT_EQ(Table(), final);
}

TEST_F(Journal, RedoRefusesAJournalThatDoesNotFitTheTable) {
  MoveData m;
  m.DFrom = 1;
  m.DTo = 77;  // no such pile
  m.CardID = static_cast<uint8_t>(a->TopCard->CardID());
  board.AllMoves = {m};
  board.MIndex = -1;
  // A refused redo still leaves WriteLog and ShowAnimation set.
  board.WriteLog = true;
  EXPECT_FALSE(board.RedoMove());
  EXPECT_TRUE(board.WriteLog);
  EXPECT_TRUE(board.ShowAnimation);

  // The card already lies on the destination.
  m.DFrom = waste->DeckID();
  m.DTo = a->DeckID();
  board.AllMoves = {m};
  board.MIndex = -1;
  EXPECT_FALSE(board.RedoMove());

  // The card lies on another pile than the record's source: it stays there.
  const std::string before = Table();
  m.DFrom = waste->DeckID();
  m.DTo = b->DeckID();
  board.AllMoves = {m};
  board.MIndex = -1;
  EXPECT_FALSE(board.RedoMove());
  EXPECT_EQ(Table(), before);

  // A pile turned over onto itself.
  MoveData turnOver;
  turnOver.Kind = MoveKind::TurnOver;
  turnOver.DFrom = stock->DeckID();
  // Source and destination are the same pile; the stock stays as it was.
  turnOver.DTo = stock->DeckID();
  board.AllMoves = {turnOver};
  board.MIndex = -1;
  EXPECT_FALSE(board.RedoMove());
  EXPECT_EQ(Describe(stock), "#JC #QC");

  // A group begin inside a group.
  MoveData begin;
  begin.Kind = MoveKind::GroupBegin;
  // A second group begin before any end is refused.
  board.AllMoves = {begin, begin};
  board.MIndex = -1;
  EXPECT_FALSE(board.RedoMove());
}

TEST_F(Journal, MoveCardsOntoAFullPileReselectsTheSource) {
  // b already holds its one card, so the move fails, the source is selected again and nothing is
  // journaled.
  b->FMaxCardCount = 1;
  EXPECT_FALSE(b->MoveCards(a->TopCard));
  EXPECT_EQ(board.SelectedDeck, a);
  EXPECT_TRUE(a->TopCard->Selected());
  EXPECT_TRUE(board.AllMoves.empty());

  // While input is suspended, MoveCards returns true without moving anything.
  InputSuspended = true;
  EXPECT_TRUE(waste->MoveCards(a->TopCard));  // busy: nothing moves
  InputSuspended = false;
  EXPECT_TRUE(waste->Empty());
}

TEST_F(Journal, GroupMovesBottomCardFirstAndReportsTheTopCard) {
  std::vector<int> order;
  TCard* last = nullptr;
  board.OnMadeMove = nullptr;
  b->OnAfterMove = [&](TDeck*, TDeck*, TCard* c) { last = c; };
  struct Recorder : Animator {
    std::vector<int>* order;
    void Flight(const TCard& c, const std::vector<FlightFrame>&) override { order->push_back(c.Rank()); }
  } recorder;
  recorder.order = &order;
  board.animator = &recorder;
  // At ClickSteps 4 each card gets its own flight, so the recorder sees the order.
  board.settings.ClickSteps = 4;
  b->MoveCards(a->GetCardByNum(2));
  board.animator = &NullAnimator();
  // The bottom card (the Queen) flies first, but OnAfterMove receives the top card (the Jack).
  EXPECT_EQ(order, (std::vector<int>{12, 11}));
  EXPECT_EQ(last, Card(kSuitSpades, 11));
}

}  // namespace
}  // namespace quillon
