#pragma once

// "Show Solution": the solver's moves played on the table one after another with the table's own
// animations, until the game is won or the player clicks or presses a key.

#include <QObject>
#include <QTimer>

#include <string>
#include <vector>

namespace quillon {

class BoardView;
class GameSession;
class TDeck;

class SolutionDemo : public QObject {
  Q_OBJECT
 public:
  SolutionDemo(GameSession& session, BoardView& view, QObject* parent = nullptr);
  ~SolutionDemo() override;

  // Plays the moves (lines of the move language: "drag FROM N TO", "click PILE", "tick").
  void Play(std::vector<std::string> moves);
  // Stops after the move under way.
  void Stop();
  bool Playing() const { return playing_; }
  // Pause between two moves.
  void SetStepMs(int ms) { stepMs_ = ms; }

 signals:
  // The demo ended: every move made (completed), stopped by the player, or a move the table refused.
  void finished(bool completed, bool refused);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step();
  // Makes one move; false when the table refuses it.
  bool Apply(const std::string& line);
  void End(bool completed, bool refused);
  TDeck* Pile(const std::string& id) const;

  GameSession& session_;
  BoardView& view_;
  std::vector<std::string> moves_;
  std::size_t next_ = 0;
  bool playing_ = false;
  bool stopAsked_ = false;
  int stepMs_ = 350;
  // The automatic moves are off during the demo (the moves name every card), as they were before.
  int savedAutoPlay_ = 0;
  bool savedBaseAutoplay_ = true;
  QTimer timer_;
};

}  // namespace quillon
