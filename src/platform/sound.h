#pragma once

namespace quillon {

// The nine game events that may make a sound; the numbers are the events' ids.
enum class SoundEvent {
  CardMove = 2,
  CardFlip = 3,
  TurnStockCard = 4,
  StartCardDragging = 5,
  RecollectADeck = 6,
  TurnADeck = 7,
  Shuffle = 8,
  GameIsWon = 9,
  YouAreStuck = 10,
};

// Plays an event's sound without waiting for it.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual void Play(SoundEvent event) = 0;
};

class SilentSound final : public Sound {
 public:
  void Play(SoundEvent) override {}
};

}  // namespace quillon
