// After a window resize, how long until the table shows the cards at their new width: the rescale
// worker, the hand-over and the repaint of the board, for the default scalable set. The window runs
// offscreen; each iteration switches between two window sizes whose automatic widths differ.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QReadLocker>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "config/settings.h"
#include "presentation/card_images.h"
#include "shell/main_window.h"

namespace {

using namespace quillon;

TMain_F* window = nullptr;

int TableWidth() {
  QReadLocker lock(&CardImageLock());
  return CardImages().CardWidth();
}

// The iteration's time is until the table's pictures at the new width are painted; "stretched_ms"
// is the mean time until the cards are laid out and painted at the new size with the old pictures
// stretched (what the player sees while the rescale runs).
void BM_FirstRepaintAfterResize(benchmark::State& state) {
  const QSize sizes[2] = {QSize(900, 640), QSize(1500, 1000)};
  int turn = 0;
  double stretched = 0;
  for (auto _ : state) {
    const QSize next = sizes[turn++ % 2];
    QElapsedTimer timer;
    timer.start();
    window->resize(next);
    const int wanted = window->cardSets().WantedScalableWidth();
    while (window->session().board.CardWidth != wanted && timer.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    window->view().repaint();
    stretched += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    while (TableWidth() != wanted && timer.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();  // the worker's hand-over
    window->view().repaint();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
  }
  state.counters["card_width"] = window->session().board.CardWidth;
  state.counters["stretched_ms"] = stretched / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstRepaintAfterResize)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  QApplication app(argc, argv);
  MemorySettingsBackend store;
  store.Write("Cards", "Confirm_On_Exit", "0");  // the close asks nothing
  auto main = std::make_unique<TMain_F>(AppPaths::Resolve(), store);
  window = main.get();
  window->resize(1000, 720);
  window->show();
  window->DeferredStart();
  // The game selection greets every start (in a nested event loop): OK deals its game, and the
  // resizes then have a table.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
  });
  answer.start(10);
  QElapsedTimer started;
  started.start();
  while (!window->session().Shuffled && started.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 10);
  answer.stop();
  if (!window->session().Shuffled) {
    std::fprintf(stderr, "card_resize_bench: no game was dealt at the start\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  window = nullptr;
  main->close();
  return 0;
}
