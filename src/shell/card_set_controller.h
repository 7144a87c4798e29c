#pragma once

// The card sets as the window uses them: the set chosen at start-up, the card-size commands, the
// automatic size at each deal and after each window resize, the random set before a deal, and the
// options' card set choice. Window resizes rescale a scalable set on a worker thread
// (TResizeVectorDeck) so that the window never waits for it.

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "config/settings.h"
#include "presentation/card_sets.h"

namespace quillon {

class TBoard;
class CardSetController;

// Rescales the current scalable set to one width, then hands over to the window's thread.
class TResizeVectorDeck final : public QThread {
  Q_OBJECT
 public:
  TResizeVectorDeck(CardSetController& owner, int width, unsigned generation);
  // 1 after a finished (or unnecessary) rescale, 0 when it failed or was stopped.
  int ReturnValue() const { return returnValue_.load(); }

 protected:
  void run() override;

 private:
  CardSetController& owner_;
  int width_;
  unsigned generation_;
  std::atomic<int> returnValue_{0};
};

class CardSetController final : public QObject {
  Q_OBJECT
 public:
  CardSetController(TBoard& board, Settings& settings, CardSetEnvironment env, QObject* parent = nullptr);
  ~CardSetController() override;

  // What the window supplies.
  std::function<WindowMetrics()> Metrics;
  std::function<int32_t()> LayoutGameType;  // the standard type whose layout is on the table
  std::function<QSize()> WorkArea;
  std::function<void()> Relayout;           // positions, fitting, the view's size and a repaint
  std::function<bool()> GameDealt;
  bool JustStarted = true;

  int SelectedCardDeck = kDefaultScalableCardSet;

  // Start-up: the sdeck check, the miniature decks, then the set at the "CardSize" setting: the set
  // chosen last (the "CardSet" setting), the default scalable set 20001 at a first start or when
  // that set is gone.
  void Start(int set = kDefaultScalableCardSet);
  // Loads a set and applies it: InitCardsAndShadows for fixed-size sets, the width for scalable ones.
  void LoadCardSet(int o, int s, int a, CardSize z);
  // For a scalable set: rescales to w (automatic when none) unless it is the width already.
  void ApplyScalableWidth(std::optional<int> w, bool force);
  // The width the table asks for now: automatic, or the "ManualCardWidth" setting.
  int WantedScalableWidth() const;
  void InitCardsAndShadows();
  // The size that fits the game when it is dealt; for a scalable set the automatic width.
  void FitFixedSizeToScreen();
  // "Increase CardSize" / "Decrease CardSize", and the Card Size menu's three sizes.
  void ChangeCardSizeFromMenu(bool increase);
  void SetFixedCardSize(CardSize size);
  // Before a deal, when a random set is asked for.
  void RandomCardSet();
  // The main window was resized.
  void WindowResized();
  // The Card Sets page's OK.
  struct Choice {
    int Set = 0;
    CardSize Size = CardSize::Normal;
    int ManualWidth = 110;
    bool HighQuality = true;
    bool Automatic = true;
  };
  void ApplyChoice(const Choice& choice);
  // Ends a running rescale and waits for it (the window closes, or a new one starts).
  void StopWorker();
  // The deck's suits shown: 4 all, 2 black as spades and red as hearts, 1 all as spades.
  void SetDeckSuits(int suits);
  int DeckSuits() const { return deckSuits_; }

  // While the worker rescales, the table is laid out at the new width with the old pictures
  // stretched to it, so the window follows the resize at once.
  void ShowProvisionalWidth(int width);
  // The worker's hand-over (on the window's thread).
  void RescaleFinished(unsigned generation);
  // For tests: the running worker, if any.
  TResizeVectorDeck* Worker() const { return worker_.get(); }

 signals:
  void cardSizeChanged();

 private:
  AutoWidthInputs AutoInputs() const;
  void ApplyBackRule(int oldSet);

  TBoard& board_;
  Settings& settings_;
  std::unique_ptr<TResizeVectorDeck> worker_;
  unsigned generation_ = 0;
  int deckSuits_ = 4;
};

}  // namespace quillon
