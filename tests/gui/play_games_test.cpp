// Won games replayed in the real window with mouse events only: every drag is a press on the card's
// visible part, moves past the threshold and a release over the target; every stock deal is a click.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <sstream>

#include "config/settings.h"
#include "platform/prompts.h"
#include "records/statistics.h"
#include "shell/main_window.h"

namespace quillon {
namespace {

class PlayInTheWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    for (auto [key, value] : {std::pair{"Confirm_On_Exit", "0"}, {"Confirm_New_Game", "0"}, {"CardSize", "1"},
                              {"ClickSteps", "7"}, {"DragSteps", "7"}, {"FlipEnabled", "0"}})
      store.Write("Cards", key, value);
    window = std::make_unique<TMain_F>(AppPaths::Resolve(), store);
    window->session().board.prompts = &prompts;
    window->resize(1000, 720);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override {
    if (window) window->close();
    window.reset();
  }

  GameSession& s() { return window->session(); }
  TBoard& board() { return s().board; }
  QWidget* view() { return &window->view(); }

  void Deal(int32_t type, uint32_t shuffle) {
    s().GameType = type;
    s().SavedRandSeed = shuffle;
    s().deal_mode = 1;
    s().Deal_MIClick();
    s().PutIntoStat = true;
  }

  // The point of a card that the cards above it leave uncovered.
  static QPoint Grip(const TCard* c) {
    const TCard* above = c->FPrevCard;
    if (!above) return QPoint(c->Left() + c->Width() / 2, c->Top() + c->Height() / 2);
    const int dx = above->Left() - c->Left(), dy = above->Top() - c->Top();
    if (dy > 0) return QPoint(c->Left() + c->Width() / 2, c->Top() + std::max(1, dy / 2));
    return QPoint(c->Left() + std::max(1, dx / 2), c->Top() + c->Height() / 2);
  }
  static QPoint Target(const TDeck* d) {
    const TControl* c = d->TopCard ? static_cast<const TControl*>(d->TopCard) : d;
    return QPoint(c->Left() + c->Width() / 2, c->Top() + std::min(c->Height() / 2, 20));
  }

  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 6; ++i) {
      const QPoint at = from + (to - from) * i / 6;
      QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(view(), &move);
    }
    QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, to);
  }

  // Runs the game timer until it settles, as the window's timer would between moves.
  void Tick() {
    TTimer& t = board().GameTimer;
    t.SetEnabled(true);
    for (int i = 0; i < 500 && t.Enabled(); ++i) t.Fire();
  }

  // Replays a move file of quillon-cli's language with the mouse; stops at the first divergence.
  void Replay(const std::string& file) {
    std::ifstream in(std::string(QUILLON_TEST_DATA_DIR) + "/" + file);
    ASSERT_TRUE(in) << file;
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
      ++lineNo;
      std::istringstream words(line);
      std::string cmd;
      if (!(words >> cmd) || cmd[0] == '#') continue;
      if (cmd == "tick") {
        Tick();
        continue;
      }
      // The game timer stays off between moves, as in the command-line tool.
      board().GameTimer.SetEnabled(false);
      if (cmd == "drag") {
        int from = 0, n = 0, to = 0;
        words >> from >> n >> to;
        TDeck* src = board().FindDeckByID(from);
        TDeck* dst = board().FindDeckByID(to);
        ASSERT_TRUE(src && dst) << "line " << lineNo;
        TCard* card = src->GetCardByNum(n);
        ASSERT_TRUE(card) << "line " << lineNo;
        Drag(Grip(card), Target(dst));
        ASSERT_EQ(card->HostDeck(), dst) << "line " << lineNo << ": " << line;
      } else if (cmd == "click") {
        int id = 0;
        words >> id;
        TDeck* d = board().FindDeckByID(id);
        ASSERT_TRUE(d) << "line " << lineNo;
        const int before = board().MIndex;
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, Target(d));
        ASSERT_NE(board().MIndex, before) << "line " << lineNo << ": " << line;
        // A click that only selected a pile is undone by the next click in the tool's language.
      } else {
        FAIL() << "unexpected line " << lineNo << ": " << line;
      }
      ASSERT_FALSE(InputSuspended) << "line " << lineNo;
      ASSERT_FALSE(board().Dragging()) << "line " << lineNo;
    }
  }

  // The win summary is a message box: note it and close it.
  void CloseWinSummary() {
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        summaries << box->text();
        box->close();
      }
    });
    closer.start();
  }

  int Wins(int32_t type) {
    records::TPlayerList list;
    records::LoadPlayerList(list, records::PlayerFiles::InFolder((home.path() + "/data/Quillon").toStdString()),
                            std::floor(SystemClock().Now()));
    return list.Record(list.Player_Index).statdata[static_cast<std::size_t>(type)].wins;
  }

  QTemporaryDir home;
  MemorySettingsBackend store;
  ScriptedPrompts prompts;
  std::unique_ptr<TMain_F> window;
  QTimer closer;
  QStringList summaries;
};

TEST_F(PlayInTheWindow, KlondikeWonWithDragsAndStockClicks) {
  Deal(108, 3);
  CloseWinSummary();
  Replay("klondike_3.moves");
  ASSERT_EQ(summaries.size(), 1) << "no win summary";
  EXPECT_TRUE(summaries[0].contains("Klondike"));
  EXPECT_EQ(prompts.Unanswered, 0);
  window->close();
  EXPECT_EQ(Wins(108), 1);
}

TEST_F(PlayInTheWindow, FreeCellWonWithSingleCardAndGroupDrags) {
  Deal(32, 1);
  CloseWinSummary();
  Replay("games/freecell_32_1.moves");
  ASSERT_EQ(summaries.size(), 1) << "no win summary";
  EXPECT_TRUE(summaries[0].contains("FreeCell"));
  window->close();
  EXPECT_EQ(Wins(32), 1);
}

}  // namespace
}  // namespace quillon
