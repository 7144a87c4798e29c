#pragma once

// What the data-file window tests share: an answerer of message boxes and a custom game.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <functional>

#include "games/custom_games.h"

namespace quillon::test {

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

// A custom game: Klondike with other rules.
inline TCustomGame CustomGame(const char* name) {
  TCustomGame game;
  game.GameBase = 108;
  game.dfTab = 34;
  game.dfFnd = 0;
  game.tabGrp = 9;
  game.GameName = name;
  return game;
}

}  // namespace quillon::test
