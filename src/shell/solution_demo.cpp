#include "shell/solution_demo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <sstream>

#include "games/game_session.h"
#include "games/scripted_game.h"
#include "presentation/board_view.h"

namespace quillon {

SolutionDemo::SolutionDemo(GameSession& session, BoardView& view, QObject* parent)
    : QObject(parent), session_(session), view_(view) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &SolutionDemo::Step);
}

SolutionDemo::~SolutionDemo() {
  if (playing_) qApp->removeEventFilter(this);
}

void SolutionDemo::Play(std::vector<std::string> moves) {
  if (playing_) return;
  moves_ = std::move(moves);
  next_ = 0;
  playing_ = true;
  stopAsked_ = false;
  savedAutoPlay_ = session_.AutoPlay;
  savedBaseAutoplay_ = session_.BaseAutoplay;
  session_.AutoPlay = 1;
  session_.BaseAutoplay = false;
  qApp->installEventFilter(this);
  timer_.start(0);
}

void SolutionDemo::Stop() {
  if (!playing_) return;
  stopAsked_ = true;
  // Between two moves the demo ends now; during one, once it has landed.
  if (timer_.isActive()) {
    timer_.stop();
    End(false, false);
  }
}

bool SolutionDemo::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (t != QEvent::KeyPress && t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick) return false;
  // Any key or click in the window stops the demo; the key or click does nothing else.
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w->window() != view_.window()) return false;
  if (t == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta) return false;
  }
  Stop();
  return true;
}

void SolutionDemo::Step() {
  if (!playing_) return;
  if (stopAsked_) return End(false, false);
  if (view_.Animating() || session_.board.Dragging()) {
    timer_.start(20);
    return;
  }
  if (next_ >= moves_.size()) return End(true, false);
  const std::string line = moves_[next_++];
  session_.ComputerPlays();
  if (!Apply(line)) return End(false, true);
  if (stopAsked_) return End(false, false);
  timer_.start(stepMs_);
}

TDeck* SolutionDemo::Pile(const std::string& id) const {
  long long n = 0;
  return ParseInt(id, 1, 255, n) ? session_.board.FindDeckByID(static_cast<int>(n)) : nullptr;
}

bool SolutionDemo::Apply(const std::string& line) {
  std::istringstream words(line);
  std::vector<std::string> w;
  for (std::string x; words >> x;) w.push_back(x);
  TBoard& b = session_.board;
  if (w.size() == 1 && w[0] == "tick") {
    // The last move: the automatic moves come back and finish the game.
    session_.AutoPlay = savedAutoPlay_;
    session_.BaseAutoplay = savedBaseAutoplay_;
    if (b.GameTimer.OnTimer) b.GameTimer.SetEnabled(true);
    return true;
  }
  if (w.size() == 2 && (w[0] == "click" || w[0] == "dblclick")) {
    TDeck* d = Pile(w[1]);
    return d && ClickPile(b, d, w[0] == "dblclick");
  }
  long long n = 0;
  if (w.size() != 4 || w[0] != "drag" || !ParseInt(w[2], 1, 255, n)) return false;
  TDeck* from = Pile(w[1]);
  TDeck* to = Pile(w[3]);
  TCard* card = from ? from->GetCardByNum(static_cast<int>(n)) : nullptr;
  if (!card || !to) return false;
  if (b.DragCard(card, to)) return true;
  // A suit may have gone to another foundation than the one the solver counted on.
  for (int i = 1; i < PileArray::kSize && session_.D3[i]; ++i)
    if (TDeck* f = session_.D3[i]; f != to && f != from && b.DragCard(card, f)) return true;
  return false;
}

void SolutionDemo::End(bool completed, bool refused) {
  timer_.stop();
  if (!playing_) return;
  playing_ = false;
  qApp->removeEventFilter(this);
  session_.AutoPlay = savedAutoPlay_;
  session_.BaseAutoplay = savedBaseAutoplay_;
  emit finished(completed, refused);
}

}  // namespace quillon
