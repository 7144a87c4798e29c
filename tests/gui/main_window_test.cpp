// The window driven with real mouse events on the board view.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "config/settings.h"
#include "platform/prompts.h"
#include "games/ui/rule_editor_dialog.h"
#include "engine/random.h"
#include "io/binary_io.h"
#include "records/statistics.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include "shell/main_window.h"
#include "window_fixture.h"

namespace quillon {
namespace {

class Window : public test::WindowFixture {
 protected:
  void SetUp() override {
    UseTemporaryHome();
    store.Write("Cards", "Confirm_On_Exit", "0");
    store.Write("Cards", "CardSize", "1");
    store.Write("Cards", "ClickSteps", "7");  // one frame per flight
    store.Write("Cards", "DragSteps", "7");
    store.Write("Cards", "Game", "108");
    Open();
  }

  // The table as text, pile by pile.
  std::string Table() {
    std::string t;
    for (const auto& d : board().Decks()) {
      for (const TCard* c = d->BottomCard; c; c = c->FPrevCard) t += std::to_string(c->CardID()) + (c->Face() ? "u " : "d ");
      t += "| ";
    }
    return t;
  }

  // Deals Klondike shuffle n without automatic moves to the foundations.
  void Deal(uint32_t n) {
    s().GameType = 108;
    s().BaseAutoplay = false;
    s().SavedRandSeed = n;
    s().deal_mode = 1;
    s().Deal_MIClick();
    s().AutoPlay = 1;
    board().GameTimer.SetEnabled(false);
  }

  // A click on the stock: a move that starts the game.
  void ClickStock() { QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, Centre(s().Deck2->TopCard)); }

  // "Save Game" as the menu runs it; true when it asked for a name (the dialog is cancelled).
  bool SaveGameAsks() {
    bool asked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        asked = true;
        dialog->reject();
      }
    });
    poll.start(10);
    EXPECT_TRUE(window->CommandAction(Cmd::SaveGame)->isEnabled());
    window->CommandAction(Cmd::SaveGame)->trigger();
    return asked;
  }

  static QPoint Centre(const TControl* c) {
    return QPoint(c->Left() + c->Width() / 2, c->Top() + std::min(c->Height() / 2, 12));
  }

  // The first hinted move from one tableau pile to another or to a foundation.
  bool FindPileMove(TCard*& card, TDeck*& to) {
    for (int tries = 0; tries < 40; ++tries) {
      TCard* c = nullptr;
      TDeck* d = nullptr;
      if (!board().FindNextMove(c, d, tries > 0)) return false;
      if (c && d && c->HostDeck() != d && c->HostDeck() != s().Deck2 && c->HostDeck() != s().Deck1) {
        card = c;
        to = d;
        return true;
      }
    }
    return false;
  }

};

TEST_F(Window, DragMoveThroughTheBoardView) {
  uint32_t n = 1;
  TCard* card = nullptr;
  TDeck* to = nullptr;
  for (; n < 100; ++n) {
    Deal(n);
    if (FindPileMove(card, to)) break;
  }
  ASSERT_TRUE(card) << "no deal with a tableau move";
  const TDeck* from = card->HostDeck();
  const QPoint target = to->TopCard ? Centre(to->TopCard) : Centre(to);
  Drag(Centre(card), target);
  EXPECT_EQ(card->HostDeck(), to);
  EXPECT_NE(card->HostDeck(), from);
  EXPECT_FALSE(board().Dragging());
  EXPECT_FALSE(InputSuspended);
  EXPECT_EQ(board().LogMoves, 1);
}

TEST_F(Window, ClickMoveThroughTheBoardView) {
  TCard* card = nullptr;
  TDeck* to = nullptr;
  for (uint32_t n = 1; n < 100 && !card; ++n) {
    Deal(n);
    if (!FindPileMove(card, to)) card = nullptr;
  }
  ASSERT_TRUE(card);
  // A single card moves by clicks; a group is lifted by its top card only through the hint.
  if (card != card->HostDeck()->TopCard) GTEST_SKIP() << "the first move found is a group";
  QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, Centre(card));
  EXPECT_EQ(board().SelectedDeck, card->HostDeck());
  QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, to->TopCard ? Centre(to->TopCard) : Centre(to));
  EXPECT_EQ(card->HostDeck(), to);
  EXPECT_EQ(board().SelectedDeck, nullptr);
}

TEST_F(Window, RefusedDropSlidesBack) {
  Deal(7);
  // Drag a tableau top card onto another tableau pile that refuses it.
  TCard* card = nullptr;
  TDeck* refusing = nullptr;
  for (int i = 1; i <= 7 && !refusing; ++i) {
    TDeck* a = s().D1[i];
    for (int j = 1; j <= 7 && !refusing; ++j) {
      TDeck* b = s().D1[j];
      if (a == b || !a->TopCard || !b->TopCard) continue;
      bool accept = false;
      board().CheckTargetOnRule(b, a->TopCard, b, accept);
      if (!accept) {
        card = a->TopCard;
        refusing = b;
      }
    }
  }
  ASSERT_TRUE(card);
  TDeck* home = card->HostDeck();
  const TRect place = card->BoundsRect();
  Drag(Centre(card), Centre(refusing->TopCard));
  EXPECT_EQ(card->HostDeck(), home);
  EXPECT_EQ(card->BoundsRect(), place);
  EXPECT_TRUE(card->Visible());
  EXPECT_TRUE(board().AllMoves.empty());
  EXPECT_FALSE(InputSuspended);
}

TEST_F(Window, DoubleClickSendsAnAceToTheFoundation) {
  TCard* ace = nullptr;
  for (uint32_t n = 1; n < 400 && !ace; ++n) {
    Deal(n);
    for (int i = 1; i <= 7; ++i)
      if (s().D1[i]->TopCard && s().D1[i]->TopCard->Rank() == 1) ace = s().D1[i]->TopCard;
  }
  ASSERT_TRUE(ace) << "no deal with an Ace on top";
  const QPoint at = Centre(ace);
  QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(view(), Qt::LeftButton, Qt::NoModifier, at);
  ASSERT_TRUE(ace->HostDeck());
  EXPECT_EQ(ace->HostDeck()->ShowEmpty(), kShowEmptyFoundation);
}

TEST_F(Window, PauseHidesTheTableAndKeepsTheClock) {
  Deal(3);
  board().SetGameStarted(1);
  window->TogglePause();
  EXPECT_TRUE(window->Paused());
  for (TControl* c : board().ZOrder()) EXPECT_FALSE(c->Visible());
  EXPECT_EQ(window->PanelText(4), "Paused ");
  window->TogglePause();
  EXPECT_FALSE(window->Paused());
  EXPECT_TRUE(s().D1[1]->TopCard->Visible());
}

TEST_F(Window, CloseWritesTheDataFiles) {
  Deal(5);
  window->close();
  const QString data = home.path() + "/data/Quillon/";
  EXPECT_TRUE(QFile::exists(data + "goptions.dat"));
  EXPECT_TRUE(QFile::exists(data + "tolvarcust.dat"));
  EXPECT_EQ(store.Read("Cards", "Game"), "108");
}

TEST_F(Window, GameInProgressAtCloseCountsOneLoss) {
  Deal(11);
  s().PutIntoStat = true;
  TCard* card = nullptr;
  TDeck* to = nullptr;
  ASSERT_TRUE(FindPileMove(card, to) || (s().Deck2->TopCard != nullptr));
  // The first move: a click on the stock deals from it.
  const QPoint stock = Centre(s().Deck2->TopCard);
  QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, stock);
  ASSERT_EQ(board().GameStarted(), 1);
  window->close();
  records::TPlayerList list;
  records::LoadPlayerList(list, records::PlayerFiles::InFolder((home.path() + "/data/Quillon").toStdString()),
                          std::floor(SystemClock().Now()));
  EXPECT_EQ(list.Record(list.Player_Index).statdata[108].looses, 1);
  EXPECT_EQ(list.Record(list.Player_Index).statdata[108].wins, 0);
}

TEST_F(Window, AutoSavedGameComesBackAtTheNextStart) {
  window->settings().SetBool("Save_On_Exit", true);  // kept by the close
  Restart();
  Deal(21);
  s().PutIntoStat = true;
  QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, Centre(s().Deck2->TopCard));
  QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, Centre(s().Deck2->TopCard));
  const std::string before = Table();
  const int moves = board().LogMoves;
  ASSERT_GT(moves, 0);
  Restart();
  EXPECT_TRUE(QFile::exists(home.path() + "/data/Quillon/asg.lpg"));
  window->DeferredStart();
  // Kept until the restored game is counted or replaced.
  EXPECT_TRUE(QFile::exists(home.path() + "/data/Quillon/asg.lpg"));
  EXPECT_EQ(s().GameType, 108);
  EXPECT_EQ(s().SavedRandSeed, 21u);
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(board().MIndex + 1, static_cast<int>(board().AllMoves.size()));
}

// The file of a game saved or opened is written again by "Save Game" while that game goes on; after a
// deal "Save Game" asks for a name instead of writing the new game over it.
TEST_F(Window, SaveGameWritesTheCurrentFileOnlyUntilTheNextDeal) {
  const QString file = home.path() + "/A.tolvar";
  for (const bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "opened" : "saved as");
    Deal(5);
    ClickStock();
    if (opened) {
      window->OpenGameFile(file);
      ASSERT_EQ(s().SavedRandSeed, 5u);
    } else {
      ASSERT_TRUE(window->SaveGameTo(file));
    }
    ClickStock();
    EXPECT_FALSE(SaveGameAsks());
    const auto kept = ReadWholeFile(file.toStdString());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), 48u + 28u * board().AllMoves.size() + 4u);

    Deal(6);
    ClickStock();
    EXPECT_TRUE(SaveGameAsks());
    EXPECT_EQ(ReadWholeFile(file.toStdString()), kept);
  }
}

// Before any deal the generator behind Random Game starts from the clock: two starts draw differently.
TEST_F(Window, EachStartSeedsTheDealGeneratorFromTheClock) {
  const uint32_t first = RandSeed();
  Restart();
  EXPECT_NE(RandSeed(), first);
}

// A start that names a saved game (the command line, a file opened from the file manager) shows that
// game at once: no game selection comes up over it. A file that cannot be opened leaves the usual start.
TEST_F(Window, AStartThatOpensASavedGameSkipsTheGameSelection) {
  Deal(21);
  QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, Centre(s().Deck2->TopCard));
  const std::string saved = Table();
  const QString file = home.path() + "/started.tolvar";
  ASSERT_TRUE(window->SaveGameTo(file));
  window->close();
  window.reset();

  struct Case {
    QString file;
    bool opens;
  };
  for (const Case& c : {Case{file, true}, Case{home.path() + "/missing.tolvar", false}}) {
    SCOPED_TRACE(c.file.toStdString());
    TMain_F named(AppPaths::Resolve(), store, {c.file});
    named.session().board.prompts = &prompts;
    named.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&named));
    // Answers a game selection if one comes up (Cancel), and remembers that it did; the message that
    // a file cannot be opened is closed.
    bool selectionShown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* dialog = qobject_cast<TGameDlg*>(modal)) {
        selectionShown = true;
        dialog->reject();
      } else if (modal) {
        modal->close();
      }
    });
    poll.start(10);
    named.DeferredStart();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !named.session().board.Decks().empty() && !named.session().redeal_timer.Enabled(); }, 10000));
    QTest::qWait(300);
    EXPECT_EQ(selectionShown, !c.opens);
    if (c.opens) {
      EXPECT_EQ(named.session().GameType, 108);
      EXPECT_EQ(named.session().SavedRandSeed, 21u);
      std::string table;
      for (const auto& d : named.session().board.Decks()) {
        for (const TCard* k = d->BottomCard; k; k = k->FPrevCard)
          table += std::to_string(k->CardID()) + (k->Face() ? "u " : "d ");
        table += "| ";
      }
      EXPECT_EQ(table, saved);
    }
    named.close();
  }
}

// The About box shows the version of the CMake project the program is built from, and its build number.
TEST_F(Window, AboutShowsTheProjectsVersionAndBuild) {
  QString text;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->close();
    }
  });
  window->CommandAction(Cmd::About)->trigger();
  EXPECT_TRUE(text.contains(QString("Version %1<").arg(QUILLON_PROJECT_VERSION))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString("Build %1<").arg(QUILLON_PROJECT_BUILD))) << text.toStdString();
}

TEST_F(Window, ModifyRulesMakesAndDealsACustomGame) {
  Deal(2);
  // Fill in the editor when it opens: a new name and one card per stock click.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<RuleEditorDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    dialog->findChild<QLineEdit*>()->setText("Klondike by Ones");
    const auto combos = dialog->findChildren<QComboBox*>();
    ASSERT_GE(combos.size(), 2);
    combos[1]->setCurrentIndex(0);  // "Deal 1 card to the waste"
    dialog->accept();
  });
  prompts.PushYes();  // "Do you want to start playing ...?"
  s().ModifyRules1Click();
  EXPECT_EQ(s().GameType, 1000);
  EXPECT_EQ(s().LaunchedGameType, 108);
  EXPECT_EQ(s().CardsToDeal, 1);
  EXPECT_EQ(window->windowTitle().toStdString().rfind("Quillon  -  Klondike by Ones", 0), 0u);
  EXPECT_TRUE(QFile::exists(home.path() + "/data/Quillon/custgame.dat"));
}

}  // namespace
}  // namespace quillon
