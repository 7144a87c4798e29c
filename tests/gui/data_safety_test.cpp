// The window never loses the player's data: a damaged file is copied aside and reported once and
// does not make the close destroy other files; failed writes at the close are reported and can be
// retried; saved games that cannot be opened are reported.
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "games/custom_games.h"
#include "games/game_groups.h"
#include "io/binary_io.h"
#include "window_fixture.h"

namespace quillon::test {
namespace {

// Answers every message box while alive: records its text and presses the button with `answer`'s
// text (the escape button when there is none).
class BoxAnswerer {
 public:
  explicit BoxAnswerer(std::function<QString(const QString&)> answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box == last_) return;
      last_ = box;
      texts.push_back(box->text());
      const QString wanted = answer_(box->text());
      for (QAbstractButton* b : box->buttons())
        if (b->text() == wanted) {
          b->click();
          return;
        }
      box->reject();
    });
    timer_.start(20);
  }
  QStringList texts;

 private:
  std::function<QString(const QString&)> answer_;
  QTimer timer_;
  QMessageBox* last_ = nullptr;
};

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
  std::filesystem::path DataPath(const char* name) const { return Data(name).toStdString(); }
};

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
  EXPECT_EQ(back.RecentList, (std::vector<int32_t>{10, 108}));  // the game dealt at the start, then the kept one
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

}  // namespace
}  // namespace quillon::test
