// Play by keyboard alone in the window: a whole game won with key presses on a game of each family (the
// solver's move list, or a kept one for Spider, says which keys to type), the keys that keep their meaning while keyboard play is
// off, and what a screen reader is told.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "records/ui/win_dialog.h"
#include "solver/solver.h"
#include "window_fixture.h"

namespace quillon {
namespace {

class KeyboardPlayTest : public test::WindowFixture {
 protected:
  void SetUp() override {
    UseKlondikeHome({{"Confirm_New_Game", "0"}, {"CardSize", "1"}, {"ClickSteps", "7"}, {"DragSteps", "7"},
                     {"FlipEnabled", "0"}});
    Open();
    window->tableSolver().SetEnabled(false);
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [this] {
      if (auto* summary = qobject_cast<TWinDlg*>(QApplication::activeModalWidget())) {
        won = true;
        summary->close();
      }
    });
    closer.start();
  }
  void Deal(int32_t type, uint32_t shuffle) {
    s().GameType = type;
    s().SavedRandSeed = shuffle;
    s().deal_mode = 1;
    window->NewGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->view().Animating(); }, 5000));
  }
  KeyboardPlay& keys() { return window->keyboardPlay(); }
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    QTest::keyClick(to, key, mods);
  }
  // Tabs to the pile; false when it is never reached.
  bool TabTo(const TDeck* d) {
    if (!keys().Active()) Press(Qt::Key_Tab);
    for (int i = 0; i < 300 && keys().FocusPile() != d; ++i) Press(Qt::Key_Tab);
    return keys().FocusPile() == d;
  }
  // Runs the game timer until it settles.
  void Tick() {
    TTimer& t = board().GameTimer;
    t.SetEnabled(true);
    for (int i = 0; i < 500 && t.Enabled() && !won; ++i) t.Fire();
  }
  // Makes a move with keys: to the card, the group grown with Up, Space, to the target, Space.
  void MoveByKeys(TDeck* from, int n, TDeck* to, const std::string& what) {
    TCard* card = from->GetCardByNum(n);
    ASSERT_TRUE(card) << what;
    ASSERT_TRUE(TabTo(from)) << what;
    for (int i = 1; i < n; ++i) Press(Qt::Key_Up);
    ASSERT_EQ(keys().Group(), n) << what;
    Press(Qt::Key_Space);
    ASSERT_EQ(keys().HeldPile(), from) << what;
    ASSERT_TRUE(TabTo(to)) << what;
    const int before = board().MIndex;
    Press(Qt::Key_Return);
    // The card lands on the target, or leaves the table with the card it pairs with (Nestor).
    ASSERT_NE(board().MIndex, before) << what;
    ASSERT_NE(card->HostDeck(), from) << what;
    ASSERT_EQ(keys().HeldPile(), nullptr) << what;
  }
  // Plays the solver's win from the table with keys only.
  void WinByKeys() {
    const solver::Result r = solver::SolveTable(s(), solver::Limits{});
    ASSERT_EQ(r.verdict, solver::Verdict::Winnable) << r.note;
    PlayByKeys(r.moves);
  }
  // Plays the lines of a won game's move list with keys only.
  void PlayByKeys(const std::vector<std::string>& moves) {
    for (const std::string& line : moves) {
      std::istringstream words(line);
      std::string cmd;
      words >> cmd;
      if (cmd == "tick") {
        Tick();
        continue;
      }
      // The game timer stays off between moves, as the solver's moves expect.
      board().GameTimer.SetEnabled(false);
      int from = 0, n = 0, to = 0;
      if (cmd == "click") {
        words >> from;
        TDeck* d = board().FindDeckByID(from);
        ASSERT_TRUE(TabTo(d)) << line;
        const int before = board().MIndex;
        Press(Qt::Key_Space);
        ASSERT_NE(board().MIndex, before) << line;
      } else {
        ASSERT_EQ(cmd, "drag") << line;
        words >> from >> n >> to;
        MoveByKeys(board().FindDeckByID(from), n, board().FindDeckByID(to), line);
        if (HasFatalFailure()) return;
      }
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return won; }, 5000));
  }
  QTimer closer;
  bool won = false;
};

struct Game {
  int32_t type;
  uint32_t shuffle;
};

class WholeGameByKeys : public KeyboardPlayTest, public ::testing::WithParamInterface<Game> {};

TEST_P(WholeGameByKeys, IsWon) {
  Deal(GetParam().type, GetParam().shuffle);
  WinByKeys();
}

INSTANTIATE_TEST_SUITE_P(Families, WholeGameByKeys,
                         ::testing::Values(Game{32, 1},    // FreeCell
                                           Game{108, 2},   // Klondike
                                           Game{514, 1},   // Open Yukon (Russian)
                                           Game{14, 1},    // Flower Garden
                                           Game{17, 1},    // Carpet
                                           Game{10, 5},    // Bisley, its King foundations
                                           Game{71, 1},    // Nestor, pairs
                                           Game{186, 1}),  // Monte Carlo, pairs and the stock's rearranging
                         [](const auto& info) { return "game" + std::to_string(info.param.type); });

// Spider, which the solver does not win within a test's time, from a kept win: every complete run
// goes home with the group grown to all thirteen cards, the stock deals with Space.
TEST_F(KeyboardPlayTest, WholeSpiderGameByKeys) {
  std::ifstream in(std::string(QUILLON_TEST_DATA_DIR) + "/solver/181_1.moves");
  std::vector<std::string> moves;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') moves.push_back(line);
  ASSERT_GT(moves.size(), 100u);
  Deal(181, 1);
  PlayByKeys(moves);
}

// Spider by keys: a card onto the next higher one, and the stock dealt with Space on it.
TEST_F(KeyboardPlayTest, SpiderByKeys) {
  // The first shuffle with a card that goes on the next higher one at the deal.
  int from = 0, to = 0;
  for (uint32_t shuffle = 1; shuffle <= 20 && !from; ++shuffle) {
    Deal(181, shuffle);
    for (int a = 1; a <= 10 && !from; ++a)
      for (int b = 1; b <= 10 && !from; ++b)
        if (a != b && s().D1[b]->TopCard->Rank() == s().D1[a]->TopCard->Rank() + 1) {
          from = a;
          to = b;
        }
  }
  ASSERT_TRUE(from);
  board().GameTimer.SetEnabled(false);
  MoveByKeys(s().D1[from], 1, s().D1[to], "spider");
  if (HasFatalFailure()) return;
  const int stock = s().Deck2->CardsCount();
  ASSERT_TRUE(TabTo(s().Deck2));
  Press(Qt::Key_Space);
  EXPECT_EQ(s().Deck2->CardsCount(), stock - 10);
  EXPECT_EQ(keys().HeldPile(), nullptr);
}

// Up grows the group only as far as the pile lets it be lifted, so that a held group can always be
// dropped where the rules allow it.
struct LiftCase {
  int32_t type;
  const char* cards;  // the first tableau pile, bottom to top, '#' before a face-down card
  int most;           // the largest group Up reaches before it moves on to the pile above
};

class GroupGrowth : public KeyboardPlayTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(GroupGrowth, StopsAtWhatThePileLetsLift) {
  const LiftCase c = GetParam();
  Deal(c.type, 1);
  // The table emptied but for the pile under test.
  for (const auto& d : board().Decks())
    while (d->TopCard) d->RemoveCard(d->TopCard);
  TDeck* pile = s().D1[1];
  std::istringstream cards(c.cards);
  for (std::string card; cards >> card;) {
    const bool down = card[0] == '#';
    const std::string name = card.substr(down ? 1 : 0);
    const int rank = static_cast<int>(std::string("A23456789TJQK").find(name[0])) + 1;
    const int suit = static_cast<int>(std::string("CDHS").find(name[1])) + 1;
    TCard* t = board().FindCardByID(MakeCardID(1, suit, rank));
    ASSERT_TRUE(t) << card;
    t->SetFace(!down);
    pile->AddCard(t);
    t->SetVisible(true);
  }
  ASSERT_TRUE(TabTo(pile));
  int most = 0;
  for (int i = 0; i < 20 && keys().FocusPile() == pile; ++i) {
    most = std::max(most, keys().Group());
    Press(Qt::Key_Up);
  }
  EXPECT_EQ(most, c.most) << c.cards;
  // The largest group is picked up and held as a whole.
  ASSERT_TRUE(TabTo(pile));
  for (int i = 1; i < c.most; ++i) Press(Qt::Key_Up);
  Press(Qt::Key_Space);
  EXPECT_EQ(keys().HeldPile(), pile);
  EXPECT_EQ(keys().HeldCount(), c.most);
}

INSTANTIATE_TEST_SUITE_P(Piles, GroupGrowth,
                         ::testing::Values(LiftCase{32, "KD 9S 8H 7C", 3},      // FreeCell: the run, not the King
                                           LiftCase{32, "5D 9S", 1},            // FreeCell: no run at all
                                           LiftCase{108, "#KD #3C 9S 8H", 2},   // Klondike: the face-up cards
                                           LiftCase{181, "TS 9S 8H 7H", 2},     // Spider: the run in suit
                                           LiftCase{514, "#4D KD 2C 9S", 3}),  // Open Yukon: any face-up group
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(KeyboardPlayTest, EscapeAndTheMouseEndIt) {
  Deal(32, 1);
  EXPECT_FALSE(keys().Active());
  Press(Qt::Key_Right);
  ASSERT_TRUE(keys().Active());
  EXPECT_EQ(keys().FocusPile(), s().D1[1]);
  Press(Qt::Key_Right);
  EXPECT_EQ(keys().FocusPile(), s().D1[2]);
  Press(Qt::Key_Left);
  EXPECT_EQ(keys().FocusPile(), s().D1[1]);
  // Up grows the group, and past the cards that move together goes to the pile above.
  for (int i = 0; i < 20 && keys().FocusPile() == s().D1[1]; ++i) Press(Qt::Key_Up);
  ASSERT_NE(keys().FocusPile(), s().D1[1]);
  EXPECT_LT(keys().FocusPile()->Top(), s().D1[1]->Top());
  Press(Qt::Key_Down);
  EXPECT_EQ(keys().FocusPile()->Top(), s().D1[1]->Top());
  ASSERT_TRUE(TabTo(s().D1[1]));

  // Escape puts a held card back, then ends keyboard play; the window keeps Escape after that.
  Press(Qt::Key_Space);
  ASSERT_NE(keys().HeldPile(), nullptr);
  Press(Qt::Key_Escape);
  EXPECT_EQ(keys().HeldPile(), nullptr);
  EXPECT_TRUE(keys().Active());
  Press(Qt::Key_Escape);
  EXPECT_FALSE(keys().Active());

  Press(Qt::Key_Tab);
  ASSERT_TRUE(keys().Active());
  QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_FALSE(keys().Active());

  // A refused drop keeps nothing held and says so: a card that is no Ace onto an empty foundation.
  int column = 1;
  while (s().D1[column]->TopCard->Rank() == 1) ++column;
  ASSERT_TRUE(TabTo(s().D1[column]));
  Press(Qt::Key_Space);
  ASSERT_EQ(keys().HeldPile(), s().D1[column]);
  ASSERT_TRUE(TabTo(s().D3[1]));
  const int moves = board().LogMoves;
  Press(Qt::Key_Space);
  EXPECT_EQ(board().LogMoves, moves);
  EXPECT_EQ(window->PanelText(3), "That move is not allowed");
  EXPECT_EQ(keys().HeldPile(), nullptr);
}

TEST_F(KeyboardPlayTest, PilesAndCardsHaveNamesForAScreenReader) {
  Deal(108, 2);
  EXPECT_EQ(keys().PileText(s().Deck2).left(7), "Stock: ");
  EXPECT_TRUE(keys().PileText(s().D3[1]).startsWith("Foundation 1, empty"));
  const QString column = keys().PileText(s().D1[7]);
  EXPECT_TRUE(column.startsWith("Tableau 7: " + KeyboardPlay::CardText(s().D1[7]->TopCard) + ", 7 cards, 6 face down"))
      << column.toStdString();
  EXPECT_EQ(KeyboardPlay::CardText(s().D1[7]->BottomCard), "face-down card");

  // The view tells assistive technology its piles, their cards and the keyboard's focus.
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view());
  ASSERT_TRUE(table);
  EXPECT_EQ(table->childCount(), static_cast<int>(keys().Piles().size()));
  EXPECT_EQ(table->focusChild(), nullptr);
  ASSERT_TRUE(TabTo(s().D1[7]));
  QAccessibleInterface* focused = table->focusChild();
  ASSERT_TRUE(focused);
  EXPECT_EQ(focused->text(QAccessible::Name), keys().PileText(s().D1[7]));
  EXPECT_TRUE(focused->state().focused);
  ASSERT_EQ(focused->childCount(), 7);
  EXPECT_EQ(focused->child(6)->text(QAccessible::Name), KeyboardPlay::CardText(s().D1[7]->TopCard));
  EXPECT_EQ(focused->child(0)->text(QAccessible::Name), "face-down card");
  const std::vector<TDeck*> piles = keys().Piles();
  EXPECT_EQ(table->indexOfChild(focused), std::find(piles.begin(), piles.end(), s().D1[7]) - piles.begin());
}

}  // namespace
}  // namespace quillon
