// Card animations on screen, in the real window on a 1920 x 1080 table (offscreen platform): what one
// frame of a card flight costs, what a repaint of the whole table costs for comparison, and how long a
// Spider stock deal (ten cards flown and turned over at the default speeds) takes from the click to
// the last card landed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

#include "config/settings.h"
#include "engine/mouse.h"
#include "shell/main_window.h"

namespace quillon {
namespace {

// A main window on a private home, 1920 x 1080, with Spider dealt.
class Table {
 public:
  Table() {
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toUtf8());
    store_.Write("Cards", "Game", "181");
    store_.Write("Cards", "Confirm_On_Exit", "0");
    store_.Write("Cards", "Confirm_New_Game", "0");
    store_.Write("Cards", "Save_On_Exit", "0");
    window_ = std::make_unique<TMain_F>(AppPaths::Resolve(), store_);
    window_->resize(1920, 1080);
    window_->show();
    QApplication::processEvents();
    Deal(1);
  }
  ~Table() { window_->close(); }

  void Deal(uint32_t shuffle) {
    GameSession& s = window_->session();
    s.GameType = 181;
    s.SavedRandSeed = shuffle;
    s.deal_mode = 1;
    window_->NewGame();
    QApplication::processEvents();
  }
  TMain_F& window() { return *window_; }

 private:
  QTemporaryDir home_;
  MemorySettingsBackend store_;
  std::unique_ptr<TMain_F> window_;
};

Table& SharedTable() {
  static Table table;
  return table;
}

// One frame of a flight across the table, shown at once (no pause): the cost of composing and showing it.
void BM_FlightFrame1920x1080(benchmark::State& state) {
  Table& t = SharedTable();
  BoardView& view = t.window().view();
  const TCard* card = t.window().session().D1[1]->TopCard;
  std::vector<FlightFrame> frame(1);
  int step = 0;
  for (auto _ : state) {
    const int x = 40 + (step * 7) % 1700, y = 200 + (step * 3) % 700;
    frame[0] = FlightFrame{TRect{x, y, card->Width(), card->Height()}, 5, 2, 0};
    view.Flight(*card, frame);
    ++step;
  }
  state.counters["table_width"] = view.width();
  state.counters["table_height"] = view.height();
}
BENCHMARK(BM_FlightFrame1920x1080)->Unit(benchmark::kMicrosecond);

// For comparison: repainting the whole table, which is what a frame would cost without composing only
// the moving card's area.
void BM_WholeTableRepaint1920x1080(benchmark::State& state) {
  BoardView& view = SharedTable().window().view();
  for (auto _ : state) view.repaint();
}
BENCHMARK(BM_WholeTableRepaint1920x1080)->Unit(benchmark::kMicrosecond);

// Passes the frames on to the view and adds up how long the engine asked them to last: the time an
// animation cannot take less than.
class PlannedTime final : public Animator {
 public:
  explicit PlannedTime(Animator& shown) : shown_(shown) {}
  void Wait(int ms) override {
    ms_ += ms;
    shown_.Wait(ms);
  }
  void Flight(const TCard& card, const std::vector<FlightFrame>& frames) override {
    for (const FlightFrame& f : frames) ms_ += f.DelayMs;
    shown_.Flight(card, frames);
  }
  void Flip(const TCard& card, const std::vector<FlipFrame>& frames) override {
    for (const FlipFrame& f : frames) ms_ += f.DelayMs;
    shown_.Flip(card, frames);
  }
  void Slide(const TCard& card, const std::vector<TPoint>& frames, int frameMs) override {
    ms_ += frameMs * static_cast<int>(frames.size());
    shown_.Slide(card, frames, frameMs);
  }
  int Ms() const { return ms_; }

 private:
  Animator& shown_;
  int ms_ = 0;
};

// A click on the Spider stock at the default animation settings, until the ten dealt cards have landed
// and turned over. "planned_ms" is what the frames' own durations add up to.
void BM_SpiderStockDeal(benchmark::State& state) {
  Table& t = SharedTable();
  TBoard& board = t.window().session().board;
  PlannedTime planned(t.window().view());
  uint32_t shuffle = 1;
  for (auto _ : state) {
    state.PauseTiming();
    t.Deal(shuffle++);
    const TDeck* stock = t.window().session().Deck2;
    const int x = stock->Left() + stock->Width() / 2, y = stock->Top() + stock->Height() / 2;
    board.animator = &planned;
    state.ResumeTiming();
    board.MousePress(x, y, TMouseButton::Left, ssLeft);
    board.MouseRelease(x, y, TMouseButton::Left, 0);
    state.PauseTiming();
    board.animator = &t.window().view();
    state.ResumeTiming();
  }
  state.counters["planned_ms"] = benchmark::Counter(planned.Ms(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SpiderStockDeal)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
