// Not a test: deals a game in a real window with each card set and saves what the window shows, for
// looking at the sets next to another solitaire program.
//   card_set_screenshots OUTPUT_FOLDER [GAME]
// Run it under Xvfb (xvfb-run -a -s '-screen 0 1920x1080x24') or offscreen.
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "config/settings.h"
#include "presentation/card_sets.h"
#include "presentation/svg_card_decks.h"
#include "shell/main_window.h"
#include "shell/options/card_sets_page.h"
#include "shell/options/options_dialog.h"

using namespace quillon;

namespace {

void Settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("card-set-shots");
  QDir().mkpath(out);
  MemorySettingsBackend store;
  store.Write("Cards", "Game", argc > 2 ? argv[2] : "0");
  store.Write("Cards", "Confirm_New_Game", "0");
  store.Write("Cards", "FlipEnabled", "0");
  store.Write("Cards", "Confirm_On_Exit", "0");
  store.Write("Cards", "CardMovement", "0");
  auto window = std::make_unique<TMain_F>(AppPaths::Resolve(), store);
  window->show();

  struct Shot {
    std::string name;
    QSize window;
    int set;
    CardSize size;
    bool automatic;
  };
  std::vector<Shot> shots = {
      {"scd1-1024x768", {1024, 700}, kDefaultScalableCardSet, CardSize::Normal, true},
      {"scd1-1900x1000", {1900, 1000}, kDefaultScalableCardSet, CardSize::Normal, true},
      {"scd2-large-index", {1024, 700}, kDefaultScalableCardSet + 1, CardSize::Normal, true},
      {"builtin-normal", {1024, 700}, kBuiltInCardSet, CardSize::Normal, false},
      {"builtin-small-sdeck", {1024, 700}, kBuiltInCardSet, CardSize::Small, false},
      {"builtin-large-sdeck", {1024, 700}, kBuiltInCardSet, CardSize::Large, false},
      {"cdeck1-small", {1024, 700}, 1, CardSize::Small, false},
      {"cdeck1-normal", {1024, 700}, 1, CardSize::Normal, false},
      {"cdeck1-large", {1024, 700}, 1, CardSize::Large, false},
  };
  // Two of the desktop's SVG decks, when installed.
  for (const SvgDeck& d : DesktopSvgDecks())
    if (d.Name == "Oxygen White" || d.Name == "Dondorf" || d.Name == "Bonded")
      shots.push_back({"svg-" + d.Name.toLower().replace(' ', '-').toStdString(), {1024, 700}, d.Id, CardSize::Normal, true});
  bool dealt = false;
  for (const Shot& s : shots) {
    window->resize(s.window);
    Settle(200);
    CardSetController::Choice choice;
    choice.Set = s.set;
    choice.Size = s.size;
    choice.Automatic = s.automatic;
    window->cardSets().ApplyChoice(choice);
    if (!dealt) {
      // The game selection opens at start: OK deals the game it shows.
      QTimer::singleShot(300, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
      });
      window->DeferredStart();
      dealt = true;
    } else {
      window->NewGame();
    }
    Settle(600);
    const QString file = out + "/" + QString::fromStdString(s.name) + ".png";
    window->grab().save(file);
    std::printf("%s: set %d, cards %d x %d\n", qPrintable(file), CardSetState().CurrentCardSet,
                window->session().board.CardWidth, window->session().board.CardHeight);
    std::fflush(stdout);
  }
  // The Card Sets page of the options, with the large-index set chosen.
  QTimer::singleShot(300, [&] {
    auto* dialog = qobject_cast<TOptions*>(QApplication::activeModalWidget());
    if (!dialog) return;
    dialog->resize(900, 560);
    auto* page = static_cast<CardSetsPage*>(dialog->Page("Card Sets"));
    dialog->Tabs()->setCurrentWidget(page);
    QTimer::singleShot(1500, [&, dialog, page] {
      page->SelectSet(kDefaultScalableCardSet + 1);
      Settle(300);
      dialog->grab().save(out + "/options-card-sets.png");
      page->SelectSet(1);
      Settle(300);
      dialog->grab().save(out + "/options-card-sets-fixed.png");
      dialog->reject();
    });
  });
  window->ShowOptions();
  window->close();
  return 0;
}
