// After a window resize, how long until the table shows the cards at their new width: the rescale
// worker, the hand-over and the repaint of the board, for the default scalable set. The window runs
// offscreen; each iteration switches between two window sizes whose automatic widths differ.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

#include "config/settings.h"
#include "shell/main_window.h"

namespace {

using namespace quillon;

TMain_F* window = nullptr;

void BM_FirstRepaintAfterResize(benchmark::State& state) {
  const QSize sizes[2] = {QSize(900, 640), QSize(1500, 1000)};
  int turn = 0;
  for (auto _ : state) {
    const QSize next = sizes[turn++ % 2];
    QElapsedTimer timer;
    timer.start();
    window->resize(next);
    const int wanted = window->cardSets().WantedScalableWidth();
    while (window->session().board.CardWidth != wanted && timer.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    window->view().repaint();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
  }
  state.counters["card_width"] = window->session().board.CardWidth;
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
  auto main = std::make_unique<TMain_F>(AppPaths::Resolve(), store);
  window = main.get();
  window->resize(1000, 720);
  window->show();
  window->DeferredStart();
  QApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  window = nullptr;
  main->close();
  return 0;
}
