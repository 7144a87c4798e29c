// The window's modes: pause and its ways out, full screen and what leaving it restores, the F11 tip,
// minimising, the card finder and the keyboard card search, the space bar and the middle button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <set>

#include "platform/clock.h"
#include "shell/main_window.h"
#include "shell/window_modes.h"
#include "window_fixture.h"

namespace quillon {
namespace {

class Modes : public test::WindowFixture {
 protected:
  void SetUp() override {
    UseKlondikeHome({{"Confirm_New_Game", "0"}, {"CardSize", "1"}, {"ClickSteps", "7"}, {"DragSteps", "7"},
                     {"FlipEnabled", "0"}});
    Open();
  }
  // Klondike, shuffle n, started (as after a first move).
  void Deal(uint32_t n) {
    s().GameType = 108;
    s().SavedRandSeed = n;
    s().deal_mode = 1;
    s().Deal_MIClick();
    board().GameTimer.SetEnabled(false);
    board().SetGameStarted(1);
  }
  QAction* Command(Cmd c) { return window->CommandAction(c); }
  // The face of a card as the finder and the search name it.
  static int FaceOf(const TCard* c) { return c->CardFace(); }
  TCard* TableauTop(int i) { return s().D1[i]->TopCard; }
};

TEST_F(Modes, PauseEndsByAClickAKeyOrACommandAndTheClockSkipsIt) {
  FixedClock clock(45000.0);
  board().clock = &clock;
  Deal(3);
  board().StartTime = clock.Now();
  clock.AdvanceSeconds(30);
  const double before = board().Now() - board().StartTime;
  struct Way {
    const char* name;
    std::function<void()> resume;
  };
  const Way ways[] = {
      {"a click on the table", [this] { QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }},
      {"a key", [this] { QTest::keyClick(view(), Qt::Key_X); }},
      {"the Pause command", [this] { Command(Cmd::Pause)->trigger(); }},
      {"another command", [this] { Command(Cmd::StatusBar)->trigger(); Command(Cmd::StatusBar)->trigger(); }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    Command(Cmd::Pause)->trigger();
    ASSERT_TRUE(window->Paused());
    EXPECT_EQ(window->PanelText(4), "Paused ");
    for (TControl* c : board().ZOrder()) EXPECT_FALSE(c->Visible());
    clock.AdvanceSeconds(600);  // ten minutes away
    w.resume();
    EXPECT_FALSE(window->Paused());
    EXPECT_TRUE(TableauTop(1)->Visible());
    EXPECT_NEAR((board().Now() - board().StartTime) * 86400, before * 86400, 0.01);
  }
  board().clock = nullptr;
}

TEST_F(Modes, FullScreenHidesTheStatusBarAndLeavingRestoresTheWindow) {
  Deal(3);
  window->setGeometry(40, 30, 600, 420);
  QTest::qWait(20);
  const QRect normal = window->geometry();
  QTest::keyClick(window.get(), Qt::Key_F11);
  EXPECT_TRUE(window->isFullScreen());
  EXPECT_TRUE(window->statusBar()->isHidden());
  EXPECT_FALSE(board().settings.ShowPileInfo);
  ASSERT_TRUE(window->modes().Tip());
  EXPECT_TRUE(window->modes().Tip()->isVisible());
  QTest::keyClick(window.get(), Qt::Key_F11);
  EXPECT_FALSE(window->isFullScreen());
  EXPECT_FALSE(window->isMaximized());
  EXPECT_FALSE(window->statusBar()->isHidden());
  EXPECT_TRUE(board().settings.ShowPileInfo);
  EXPECT_EQ(window->geometry(), normal);
  EXPECT_FALSE(window->modes().Tip());

  // A maximised window comes back maximised.
  window->showMaximized();
  QTest::qWait(20);
  ASSERT_TRUE(window->isMaximized());
  window->modes().ToggleFullScreen();
  EXPECT_TRUE(window->isFullScreen());
  window->modes().ToggleFullScreen();
  EXPECT_TRUE(window->isMaximized());
  EXPECT_FALSE(window->isFullScreen());
}

TEST_F(Modes, ClosingInFullScreenStoresTheNormalPlacement) {
  Deal(3);
  window->setGeometry(40, 30, 600, 420);
  QTest::qWait(20);
  const QRect frame = window->frameGeometry();
  window->modes().ToggleFullScreen();
  window->close();
  EXPECT_EQ(store.Read("Cards", "RunMaximized").value_or(""), "0");
  CoordTable coord(TRect{0, 0, 1280, 800});
  ASSERT_EQ(coord.LoadCoord((home.path() + "/data/Quillon/goptions.dat").toStdString(), TRect{0, 0, 1280, 800}),
            CoordTable::LoadResult::Loaded);
  const coordtype& c = coord[108];
  EXPECT_EQ(QRect(c.left, c.top, c.width, c.height), frame);
}

TEST_F(Modes, TheF11TipFadesAndClosesAtTheThirtyThirdTick) {
  QPointer<TdlgF11Tip> tip = new TdlgF11Tip(window.get());
  tip->show();
  for (int i = 1; i <= 14; ++i) tip->Tick();
  EXPECT_EQ(tip->Alpha(), 200);
  for (int i = 15; i <= 32; ++i) tip->Tick();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->Alpha(), 2);
  EXPECT_TRUE(tip->isVisible());
  tip->Tick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(tip);
}

TEST_F(Modes, MinimisingPausesAndRestoringResumes) {
  Deal(3);
  window->modes().Minimize();
  QTest::qWait(20);
  EXPECT_TRUE(window->Paused());
  window->modes().Restore();
  QTest::qWait(20);
  EXPECT_FALSE(window->Paused());

  // Escape minimises only when asked to.
  window->settings().SetBool("Minimize_On_ESC", false);
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isMinimized());
  window->settings().SetBool("Minimize_On_ESC", true);
  QTest::keyClick(window.get(), Qt::Key_Escape);
  QTest::qWait(20);
  EXPECT_TRUE(window->isMinimized());
  window->modes().Restore();
}

TEST_F(Modes, TheCardFinderShowsTheFacesInReachAndHighlightsThem) {
  Deal(3);
  Command(Cmd::CardFinder)->trigger();
  TfmAnalyzeHand* finder = window->modes().CardFinder();
  ASSERT_TRUE(finder);
  EXPECT_TRUE(Command(Cmd::CardFinder)->isChecked());
  EXPECT_EQ(finder->windowTitle(), "Card Finder");
  // In Klondike, before any card is played by hand, the faces in reach are the tops of the tableau
  // and of the foundations (an ace goes up by itself), and the waste's top card or the whole fan.
  auto inReach = [&] {
    std::set<int> faces;
    for (int i = 1; i <= 7; ++i)
      if (TableauTop(i)) faces.insert(FaceOf(TableauTop(i)));
    for (int i = 1; i <= 4; ++i)
      if (s().D3[i]->TopCard) faces.insert(FaceOf(s().D3[i]->TopCard));
    if (s().Deck_A)
      for (const TCard* c = s().Deck_A->TopCard; c; c = c->FNextCard) faces.insert(FaceOf(c));
    if (s().Deck1->TopCard) faces.insert(FaceOf(s().Deck1->TopCard));
    return faces;
  };
  auto shown = [&] {
    std::set<int> faces;
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank)
        if (finder->Button(suit, rank)->isVisibleTo(finder)) faces.insert(suit * 256 + rank);
    return faces;
  };
  EXPECT_EQ(shown().size(), 7u);  // the seven tableau tops
  EXPECT_EQ(shown(), inReach());
  // The cards dealt from the stock join them at the clock's next tick.
  QTest::keyClick(view(), Qt::Key_Space);
  EXPECT_GT(inReach().size(), 7u);
  if (!QTest::qWaitFor([&] { return shown() == inReach(); }, 2000)) {
    EXPECT_EQ(shown(), inReach());
  }

  // Its button lights the card up for a moment.
  TCard* target = TableauTop(4);
  bool lit = false, othersLit = false;
  QTimer::singleShot(100, [&] {
    lit = target->Selected();
    for (int i = 1; i <= 7; ++i)
      if (i != 4 && TableauTop(i)->Selected() && FaceOf(TableauTop(i)) != FaceOf(target)) othersLit = true;
  });
  finder->Button(target->Suit(), target->Rank())->click();
  EXPECT_TRUE(lit);
  EXPECT_FALSE(othersLit);
  EXPECT_FALSE(target->Selected());

  finder->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window->modes().CardFinder());
  EXPECT_FALSE(Command(Cmd::CardFinder)->isChecked());
}

TEST_F(Modes, TheKeyboardSearchTakesARankThenASuit) {
  Deal(3);
  TCard* target = TableauTop(2);
  const char ranks[] = "a23456789tjqk";
  const char suits[] = "cdhs";
  QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(window->modes().CardSearchArmed());
  QTest::keyClicks(view(), QString(ranks[target->Rank() - 1]));
  QTest::keyClicks(view(), QString(suits[target->Suit() - 1]));
  EXPECT_TRUE(target->Selected());
  EXPECT_FALSE(window->modes().CardSearchArmed());
  // The light goes out by itself.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !target->Selected(); }, 5000));

  // Any other first key cancels, and is not taken as the start of a new search.
  QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClicks(view(), "x");
  EXPECT_FALSE(window->modes().CardSearchArmed());
  QTest::keyClicks(view(), QString(suits[target->Suit() - 1]));
  EXPECT_FALSE(target->Selected());
}

TEST_F(Modes, AMoveIsPlayedWithTheKeyboardSearchAndTheSpaceBar) {
  // Shuffle 5: the two of diamonds lies on the fifth pile and goes onto the three of clubs on the third.
  Deal(5);
  TDeck* from = s().D1[5];
  TDeck* to = s().D1[3];
  ASSERT_EQ(from->TopCard->CardFace(), MakeCardFace(2, 2));
  ASSERT_EQ(to->TopCard->CardFace(), MakeCardFace(1, 3));
  const TCard* two = from->TopCard;
  const int fromCount = from->CardsCount(), toCount = to->CardsCount();
  auto search = [this](const char* keys) {
    QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(view(), keys);
  };
  KeyboardPlay& play = window->keyboardPlay();
  ASSERT_FALSE(play.Active());

  search("2d");
  EXPECT_TRUE(play.Active());
  EXPECT_EQ(play.FocusPile(), from);
  EXPECT_EQ(play.Group(), 1);
  // Still lit: the Space is not held back by the light.
  EXPECT_TRUE(two->Selected());
  QTest::keyClick(view(), Qt::Key_Space);
  EXPECT_EQ(play.HeldPile(), from);
  EXPECT_EQ(play.HeldCount(), 1);

  // With the card held, the search names where it goes.
  search("3c");
  EXPECT_EQ(play.FocusPile(), to);
  QTest::keyClick(view(), Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor([&] { return to->TopCard == two; }, 10000));
  EXPECT_EQ(to->CardsCount(), toCount + 1);
  EXPECT_EQ(from->CardsCount(), fromCount - 1);
  EXPECT_EQ(play.HeldPile(), nullptr);

  // A face that is nowhere in reach leaves the focus where it was.
  search("kh");
  EXPECT_EQ(play.FocusPile(), to);
}

TEST_F(Modes, TheSpaceBarDealsFromAFaceDownStockOnly) {
  Deal(3);
  TDeck* stock = s().Deck2;
  ASSERT_TRUE(stock && stock->TopCard);
  const int before = stock->CardsCount();
  window->activateWindow();
  QTest::keyClick(view(), Qt::Key_Space);
  EXPECT_LT(stock->CardsCount(), before);
  const int after = stock->CardsCount();
  stock->TopCard->SetFace(true);
  QTest::keyClick(view(), Qt::Key_Space);
  EXPECT_EQ(stock->CardsCount(), after);
}

TEST_F(Modes, TheMiddleButtonUndoesOrResumes) {
  Deal(3);
  const int moves = board().LogMoves;
  QTest::mouseClick(view(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(board().LogMoves, moves);  // nothing to undo
  const int before = s().Deck2->CardsCount();
  QTest::keyClick(view(), Qt::Key_Space);
  ASSERT_LT(s().Deck2->CardsCount(), before);
  QTest::mouseClick(view(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(s().Deck2->CardsCount(), before);
  Command(Cmd::Pause)->trigger();
  ASSERT_TRUE(window->Paused());
  QTest::mouseClick(view(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_FALSE(window->Paused());
}

}  // namespace
}  // namespace quillon
