/*
 * Drives the board's mouse handling from press, move, release, double-click, right button and
 * hover through to pile contents, handler order, sounds, animation frame counts and the journal
 * index. The Mouse fixture builds one foundation and three tableau piles and wraps each pile's
 * handlers so they append a tag to a shared log. It also attaches recording animator and sound
 * objects, so each test can read back what the board asked for. StartPlay runs only after every
 * card is placed, and TearDown clears the global InputSuspended so a test that stops mid-drag
 * cannot affect the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace quillon {
namespace {

using test::BoardFixture;

// Short suit aliases for the Put and Card calls below.
constexpr int C = kSuitClubs, H = kSuitHearts, S = kSuitSpades;

// Records the frame count of every slide and flight; lastSlide keeps the frames of the most recent
// slide so a test can read where it ended.
struct RecordingAnimator : Animator {
  std::vector<int> slides, flights;
  std::vector<TPoint> lastSlide;
  void Slide(const TCard&, const std::vector<TPoint>& frames, int) override {
    slides.push_back(static_cast<int>(frames.size()));
    lastSlide = frames;
  }
  void Flight(const TCard&, const std::vector<FlightFrame>& frames) override {
    flights.push_back(static_cast<int>(frames.size()));
  }
};

// Keeps every sound event in the order it was played.
struct RecordingSound : Sound {
  std::vector<SoundEvent> played;
  void Play(SoundEvent e) override { played.push_back(e); }
};

// Foundation f (0, 0) with the Ace of Hearts; tableau t1 (100, 150) 8H, t2 (200, 150) 7S, t3 (300, 150)
// empty and taking Kings. Every handler writes to the log.
class Mouse : public ::testing::Test, public BoardFixture {
 protected:
  // The animator, sound and prompts hooks go on the board before any pile exists, and StartPlay
  // comes last, after all cards are placed.
  void SetUp() override {
    board.animator = &anim;
    board.sound = &sound;
    board.prompts = &prompts;
    f = NewPile(0, 0);
    f->SetShowEmpty(kShowEmptyFoundation);
    // FCardVal is the rank an empty pile accepts: 1 here (an Ace), 13 on the tableau (a King).
    f->FCardVal = 1;
    f->FRule = &RuleUpInSuit;
    Wire(f, "f");
    t1 = Tableau(100, "t1");
    t2 = Tableau(200, "t2");
    t3 = Tableau(300, "t3");
    Put(f, H, 1);
    Put(t1, H, 8);
    Put(t2, S, 7);
    board.StartPlay();
  }
  void TearDown() override { InputSuspended = false; }

  // Tableau piles sit at row 150, spread 18 pixels per card and build down in alternate colour.
  TDeck* Tableau(int vleft, const std::string& name) {
    TDeck* d = NewPile(vleft, 150);
    d->SetVShift(18);
    d->FRule = &RuleDownInAlt;
    d->FCardVal = 13;
    Wire(d, name);
    return d;
  }
  // PlainAdd installs the rule-checking OnAddWithRule first, so the wrapper below still gets its
  // accept verdict from the rule and only adds logging.
  void Wire(TDeck* d, const std::string& name) {
    PlainAdd(d);
    const TDeckEvent inner = d->OnAddWithRule;
    d->OnAddWithRule = [this, inner, name](TDeck* p, TCard*& c, bool& a, bool clicked) {
      inner(p, c, a, clicked);
      // Only clicked checks are logged, so drag drops never show an "add" entry.
      if (clicked) log.push_back("add " + name + (a ? " yes" : " no"));
    };
    // Every pile reports its cards as liftable and clickable; only real clicks are logged.
    d->OnSelect = [this, name](TDeck*, TCard*&, bool& a, bool clicked, bool& clickable, bool&) {
      a = clickable = true;
      if (clicked) log.push_back("select " + name);
    };
    d->OnBeforeMove = [this, name](TCard*, TDeck*, bool&) { log.push_back("before " + name); };
    d->OnAfterMove = [this, name](TDeck*, TDeck*, TCard* c) { log.push_back("after " + name + " " + std::to_string(c->Rank())); };
    d->OnAfterDragCancelled = [this, name](TDeck*) { log.push_back("cancelled " + name); };
    d->OnEmptySelect = [this, name](TDeck*) { log.push_back("empty " + name); };
    d->OnDoubleSelect = [this, name](TDeck*) { log.push_back("double " + name); };
  }
  // The press carries ssLeft plus any modifiers, while the release carries only the modifiers,
  // because the button is already up.
  void ClickAt(int x, int y, TShiftState extra = 0) {
    board.MousePress(x, y, TMouseButton::Left, ssLeft | extra);
    board.MouseRelease(x, y, TMouseButton::Left, extra);
  }
  // A drag disables every pile that cannot take the lifted cards; tests use this to check that a
  // drop or a cancel re-enables everything.
  bool AllEnabled() const {
    for (const auto& d : board.Decks())
      if (!d->Enabled()) return false;
    for (const auto& c : board.Cards())
      if (!c->Enabled()) return false;
    return true;
  }

  RecordingAnimator anim;
  RecordingSound sound;
  ScriptedPrompts prompts;
  std::vector<std::string> log;
  TDeck *f = nullptr, *t1 = nullptr, *t2 = nullptr, *t3 = nullptr;
};

TEST_F(Mouse, DragPastTheThresholdAndDropOnAPile) {
  // (210, 160) lies on the 7 of Spades, whose pile t2 has its origin at (200, 150).
  board.MousePress(210, 160, TMouseButton::Left, ssLeft);
  board.MouseMove(214, 164, ssLeft);  // within 5 pixels
  EXPECT_FALSE(board.Dragging());
  // A move of 20 by 10 pixels passes the threshold and starts the drag.
  board.MouseMove(230, 170, ssLeft);
  ASSERT_TRUE(board.Dragging());
  EXPECT_TRUE(InputSuspended);
  // The lifted card is hidden while its drag image follows the pointer.
  EXPECT_FALSE(Card(S, 7)->Visible());
  EXPECT_FALSE(t2->Enabled());  // its own pile is no target
  EXPECT_FALSE(t3->Enabled());  // nor an empty pile that wants a King
  EXPECT_TRUE(t1->Enabled());
  board.MouseMove(130, 170, ssLeft);  // over the 8 of Hearts
  EXPECT_EQ(board.Cursor, TCursor::DownArrow);
  // While over t1, the dragged card's CX and CY read t1's origin (100, 150).
  EXPECT_EQ(Card(S, 7)->CX, 100);
  EXPECT_EQ(Card(S, 7)->CY, 150);
  board.MouseRelease(130, 170, TMouseButton::Left, 0);

  EXPECT_FALSE(board.Dragging());
  EXPECT_FALSE(InputSuspended);
  EXPECT_TRUE(AllEnabled());
  EXPECT_EQ(Describe(t1), "8H 7S");
  EXPECT_TRUE(Card(S, 7)->Visible());
  EXPECT_EQ(log, (std::vector<std::string>{"before t1", "after t1 7"}));
  EXPECT_EQ(sound.played, (std::vector<SoundEvent>{SoundEvent::StartCardDragging, SoundEvent::CardMove}));
  // Settled from 18 pixels away: 6 frames to above the place, 4 down onto it.
  EXPECT_EQ(anim.slides, std::vector<int>{10});
  // The slide ends one VShift below the 8 of Hearts: 150 + 18 = 168.
  EXPECT_EQ(anim.lastSlide.back(), (TPoint{100, 168}));
  EXPECT_EQ(board.MIndex, 2);  // group begin, move, group end
  // The game timer runs once the first move is made.
  EXPECT_TRUE(board.GameTimer.Enabled());
}

TEST_F(Mouse, RefusedDropsSlideBack) {
  // Released over a pile that wants a King: nothing accepts, the stack slides back from afar.
  board.MousePress(210, 160, TMouseButton::Left, ssLeft);
  board.MouseMove(230, 170, ssLeft);
  // (330, 170) is over t3, which takes only a King.
  board.MouseRelease(330, 170, TMouseButton::Left, 0);
  EXPECT_EQ(Describe(t2), "7S");
  EXPECT_TRUE(Card(S, 7)->Visible());
  // A refused drop logs only the cancel: no before or after handler runs.
  EXPECT_EQ(log, std::vector<std::string>{"cancelled t2"});
  EXPECT_EQ(anim.slides, std::vector<int>{10});
  EXPECT_FALSE(InputSuspended);
  EXPECT_TRUE(AllEnabled());
  // Nothing was journaled, so the index stays before the first record.
  EXPECT_EQ(board.MIndex, -1);

  // Dropped back on its own pile, within 8 pixels of home: 2 + 4 frames.
  board.MousePress(210, 160, TMouseButton::Left, ssLeft);
  // A 6-pixel move passes the 5-pixel threshold, so this is a drag that ends on its own pile.
  board.MouseMove(216, 160, ssLeft);
  board.MouseRelease(216, 160, TMouseButton::Left, 0);
  EXPECT_EQ(anim.slides.back(), 6);
  EXPECT_EQ(Describe(t2), "7S");
}

TEST_F(Mouse, DropBesideAPileFindsItByTheImageCorners) {
  board.MousePress(210, 160, TMouseButton::Left, ssLeft);
  board.MouseMove(230, 170, ssLeft);  // gripped at (30, 20)
  board.MouseMove(185, 200, ssLeft);  // over the table; the image's top-left lies over the 8 of Hearts
  // Cards are 71 pixels wide, so t1 spans 100 to 171 and (185, 200) misses every pile. The image's
  // top-left at (185 − 30, 200 − 20) = (155, 180) still lies on t1, and that is where the drop
  // lands.
  EXPECT_EQ(board.ControlAt(185, 200), nullptr);
  board.MouseRelease(185, 200, TMouseButton::Left, 0);
  EXPECT_EQ(Describe(t1), "8H 7S");
}

TEST_F(Mouse, DragOnlyModeHasAOnePixelThreshold) {
  // CardMovement 0 is the drag-only mode named by the test.
  board.settings.CardMovement = 0;
  board.MousePress(210, 160, TMouseButton::Left, ssLeft);
  // A 2-pixel move already counts as a drag.
  board.MouseMove(212, 160, ssLeft);
  EXPECT_TRUE(board.Dragging());
  board.MouseRelease(212, 160, TMouseButton::Left, 0);
  // Click moves are off: a click selects nothing.
  ClickAt(210, 160);
  EXPECT_EQ(board.SelectedDeck, nullptr);
}

TEST_F(Mouse, ClickMoves) {
  // The first click selects t2 and marks its top card.
  ClickAt(210, 160);
  EXPECT_EQ(board.SelectedDeck, t2);
  EXPECT_TRUE(Card(S, 7)->Selected());
  ClickAt(210, 160);  // the same pile again cancels
  EXPECT_EQ(board.SelectedDeck, nullptr);
  EXPECT_FALSE(Card(S, 7)->Selected());

  log.clear();
  ClickAt(210, 160);
  ClickAt(120, 160);
  EXPECT_EQ(Describe(t1), "8H 7S");
  // The select is logged at the first click, and OnBeforeMove runs ahead of the clicked rule check
  // on the target.
  EXPECT_EQ(log, (std::vector<std::string>{"select t2", "before t1", "add t1 yes", "after t1 7"}));
  EXPECT_TRUE(board.ClickMoveDone);
  EXPECT_EQ(board.SelectedDeck, nullptr);
  // GameStarted reports 1 once a move has been made.
  EXPECT_EQ(board.GameStarted(), 1);
}

TEST_F(Mouse, RefusedClickMoveWarnsOrReselects) {
  ClickAt(210, 160);
  ClickAt(330, 160);  // the empty pile wants a King
  EXPECT_EQ(Describe(t2), "7S");
  ASSERT_EQ(prompts.Log.size(), 1u);
  EXPECT_EQ(prompts.Log[0].Kind, PromptKind::Information);
  // The warning uses an information prompt with a fixed text and the "Quillon" caption.
  EXPECT_EQ(prompts.Log[0].Text, "This move is not allowed");
  EXPECT_EQ(prompts.Log[0].Caption, "Quillon");
  EXPECT_EQ(board.SelectedDeck, nullptr);

  // With warnings off, a refused target raises no prompt and leaves the source selected.
  board.FWarnEnabled = false;
  ClickAt(210, 160);
  ClickAt(330, 160);
  EXPECT_EQ(prompts.Log.size(), 1u);
  EXPECT_EQ(board.SelectedDeck, t2);
  EXPECT_TRUE(Card(S, 7)->Selected());
}

TEST_F(Mouse, APileThatActsOnTheClickIsNotLeftSelected) {
  // A stock: the click deals its top card onto t3.
  t2->OnSelect = [this](TDeck* p, TCard*&, bool& a, bool clicked, bool& clickable, bool& onClick) {
    // With clickable false and onClick true, the pile acts on the click itself and is not left
    // selected.
    a = true;
    clickable = false;
    onClick = true;
    // MoveCards called directly skips the King rule on t3.
    if (clicked && p->TopCard) t3->MoveCards(p->TopCard);
  };
  ClickAt(210, 160);
  EXPECT_EQ(board.SelectedDeck, nullptr);
  EXPECT_EQ(Describe(t3), "7S");
  log.clear();
  ClickAt(120, 160);  // the next click starts afresh: it selects t1
  EXPECT_EQ(board.SelectedDeck, t1);
  EXPECT_TRUE(prompts.Log.empty());
}

TEST_F(Mouse, ClickOnAnEmptyPile) {
  // A click on an empty pile runs only OnEmptySelect.
  ClickAt(330, 160);
  EXPECT_EQ(log, std::vector<std::string>{"empty t3"});
}

TEST_F(Mouse, RightButtonSpeedMoveAndPeek) {
  // A right click on t3's 2 of Hearts sends it to the foundation that holds the Ace.
  Put(t3, H, 2);
  board.MousePress(310, 160, TMouseButton::Right, ssRight);
  board.MouseRelease(310, 160, TMouseButton::Right, 0);
  EXPECT_EQ(Describe(f), "AH 2H");
  // Speed moves log no "add" entry, because that handler logs only clicked checks.
  EXPECT_EQ(log, (std::vector<std::string>{"before f", "after f 2"}));

  // Ctrl + right on a covered face-up card of a pile that may show it: shown until released.
  Put(t1, C, 7);
  t1->FCanShowCard = true;
  // (120, 155) hits the visible strip of the 8 of Hearts (150 to 168), which lies above the 7 of
  // Clubs at 168.
  board.MousePress(120, 155, TMouseButton::Right, ssRight | ssCtrl);
  EXPECT_EQ(board.FShownCard, Card(H, 8));
  board.MouseRelease(120, 155, TMouseButton::Right, ssCtrl);
  EXPECT_EQ(board.FShownCard, nullptr);
  EXPECT_EQ(Describe(t1), "8H 7C");

  // With "RightClick" off the roles swap.
  board.settings.RightClick = false;
  // Now a plain right press peeks, as Ctrl + right did before.
  board.MousePress(120, 155, TMouseButton::Right, ssRight);
  EXPECT_EQ(board.FShownCard, Card(H, 8));
  board.MouseRelease(120, 155, TMouseButton::Right, 0);
  EXPECT_EQ(board.FShownCard, nullptr);
}

TEST_F(Mouse, CtrlClickAndDoubleClickSpeedMoves) {
  Put(t3, H, 2);
  // Ctrl + left click speed-moves the 2 of Hearts and leaves nothing selected.
  ClickAt(310, 160, ssCtrl);
  EXPECT_EQ(Describe(f), "AH 2H");
  EXPECT_EQ(board.SelectedDeck, nullptr);

  Put(t3, H, 3);
  board.settings.DoubleClickSpeedMove = true;
  // The click selects t3; with DoubleClickSpeedMove on, the double click then sends the 3 of
  // Hearts home instead of starting a drag.
  ClickAt(310, 160);
  board.MouseDblClick(310, 160, TMouseButton::Left, ssLeft);
  board.MouseRelease(310, 160, TMouseButton::Left, 0);
  EXPECT_EQ(Describe(f), "AH 2H 3H");
  EXPECT_EQ(board.SelectedDeck, nullptr);
  EXPECT_FALSE(board.Dragging());
}

TEST_F(Mouse, DoubleClickOnASelectedPileAsksTheGame) {
  ClickAt(210, 160);
  // A double click on the pile already selected runs OnDoubleSelect.
  board.MouseDblClick(210, 160, TMouseButton::Left, ssLeft);
  board.MouseRelease(210, 160, TMouseButton::Left, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"select t2", "double t2"}));
}

TEST_F(Mouse, ProgramDragsUseTheSameChecks) {
  // A program drag onto a pile that wants a King fails the same way a mouse drop does: a cancel is
  // logged, the card stays put and every pile is re-enabled.
  EXPECT_FALSE(board.DragCard(Card(S, 7), t3));
  EXPECT_EQ(log, std::vector<std::string>{"cancelled t2"});
  EXPECT_EQ(Describe(t2), "7S");
  EXPECT_TRUE(AllEnabled());
  EXPECT_TRUE(board.DragCard(Card(S, 7), t1));
  EXPECT_EQ(Describe(t1), "8H 7S");
  // A card under a face-down one cannot be lifted.
  Put(t2, C, 5);
  // The last argument false puts the 4 of Clubs face down on top of the 5.
  Put(t2, C, 4, false);
  EXPECT_FALSE(board.DragCard(Card(C, 5), t3));
  EXPECT_FALSE(InputSuspended);
}

TEST_F(Mouse, FlightLengthFollowsClickStepsDistanceAndAutoplay) {
  // At ClickSteps 7, every move is a single-frame flight.
  board.settings.ClickSteps = 7;
  t1->MoveCards(Card(S, 7));
  EXPECT_EQ(anim.flights, std::vector<int>{1});
  t2->MoveCards(Card(S, 7));

  board.settings.ClickSteps = 4;
  anim.flights.clear();
  t1->MoveCards(Card(S, 7));  // from (200, 150) to (100, 168): 102 pixels
  // 35 frames plus a distance share: 35 × 102 / (13 × 71) = 35 × 102 / 923 ≈ 3.87, which rounds to
  // 4, so 39 frames in all.
  EXPECT_EQ(anim.flights, std::vector<int>{35 + RoundHalfEven(35.0 * 102 / (13 * 71))});
  t2->MoveCards(Card(S, 7));

  anim.flights.clear();
  board.SetAutoplayed(true);
  board.FAutoplayedMovesCounter = 3;  // the fourth move of the run
  t1->MoveCards(Card(S, 7));
  // In an autoplay run at this count, the flight gets the 35 frames with no distance share.
  EXPECT_EQ(anim.flights, std::vector<int>{35});
}

TEST_F(Mouse, HoverHighlightsWhatCouldBeLifted) {
  board.settings.Highlight = true;
  Put(t1, C, 7);
  // (120, 180) is on the 7 of Clubs, which starts at 168 on t1.
  board.MouseMove(120, 180, 0);  // over the 7 of Clubs
  EXPECT_TRUE(Card(C, 7)->HighLighted());
  EXPECT_EQ(board.HighLightedDeck(), t1);
  board.MouseMove(210, 160, 0);  // another pile
  EXPECT_FALSE(Card(C, 7)->HighLighted());
  // Moving to another pile clears the old highlight and marks the liftable card there.
  EXPECT_TRUE(Card(S, 7)->HighLighted());
}

}  // namespace
}  // namespace quillon
