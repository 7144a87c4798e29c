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
#include <utility>
#include <vector>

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
  // The game the selection shows at start (its OK needs one): the given one, else the default.
  if (argc > 2) store.Write("Cards", "Game", argv[2]);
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
  // Every set at a small and a large window; the fixed-size sets also at each of their sizes.
  const QSize small(1024, 768), large(1920, 1080);
  std::vector<std::pair<std::string, int>> scalable = {{"scd1", kDefaultScalableCardSet}, {"scd2", kDefaultScalableCardSet + 1}};
  for (const SvgDeck& d : DesktopSvgDecks())
    scalable.push_back({"svg-" + d.Name.toLower().replace(' ', '-').toStdString(), d.Id});
  std::vector<Shot> shots;
  for (const auto& [name, set] : scalable)
    for (const QSize& w : {small, large})
      shots.push_back({name + "-" + std::to_string(w.width()) + "x" + std::to_string(w.height()), w, set, CardSize::Normal, true});
  const char* sizeNames[] = {"small", "normal", "large"};
  for (const auto& [name, set] : std::vector<std::pair<std::string, int>>{{"builtin", kBuiltInCardSet}, {"cdeck1", 1}})
    for (CardSize size : {CardSize::Small, CardSize::Normal, CardSize::Large})
      for (const QSize& w : {small, large})
        shots.push_back({name + "-" + sizeNames[static_cast<int>(size)] + "-" + std::to_string(w.width()) + "x" +
                             std::to_string(w.height()),
                         w, set, size, false});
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
      // The game selection opens at start, once the first frame is shown, in a nested event loop:
      // OK deals the game it shows.
      QTimer answer;
      QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
      });
      answer.start(20);
      window->DeferredStart();
      QElapsedTimer waited;
      waited.start();
      while (!window->session().Shuffled && waited.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 20);
      dealt = true;
    } else {
      window->NewGame();
    }
    window->resize(s.window);  // the start may have placed the window anew
    Settle(600);
    const QString file = out + "/" + QString::fromStdString(s.name) + ".png";
    window->grab().save(file);
    std::printf("%s: set %d, cards %d x %d\n", qPrintable(file), CardSetState().CurrentCardSet,
                window->session().board.CardWidth, window->session().board.CardHeight);
    std::fflush(stdout);
  }
  // The Card Sets page of the options with a scalable set, a fixed-size set and a desktop deck
  // chosen, at the dialog's size on a small screen and enlarged on a large one.
  std::vector<std::pair<std::string, int>> pageSets = {{"scd2", kDefaultScalableCardSet + 1}, {"cdeck1", 1}};
  if (!DesktopSvgDecks().empty()) pageSets.push_back({"svg", DesktopSvgDecks().front().Id});
  QTimer::singleShot(300, [&] {
    auto* dialog = qobject_cast<TOptions*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* page = static_cast<CardSetsPage*>(dialog->Page("Card Sets"));
    dialog->Tabs()->setCurrentWidget(page);
    QTimer::singleShot(1500, [&, dialog, page] {
      for (const QSize& size : {QSize(900, 600), QSize(1400, 900)}) {
        dialog->resize(size);
        for (const auto& [name, set] : pageSets) {
          page->SelectSet(set);
          Settle(400);
          dialog->grab().save(out + QString("/options-card-sets-%1-%2x%3.png")
                                        .arg(QString::fromStdString(name))
                                        .arg(size.width())
                                        .arg(size.height()));
        }
      }
      dialog->reject();
    });
  });
  window->ShowOptions();
  window->close();
  return 0;
}
