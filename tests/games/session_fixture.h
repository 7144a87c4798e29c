#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "games/game_session.h"
#include "pile_text.h"
#include "platform/prompts.h"

namespace quillon::test {

// Records what the game flow hands over to the records.
class RecordingRecords : public GameRecords {
 public:
  void AddLostRecordToStatistics(int32_t type, uint32_t seed) override { lost.push_back({type, seed}); }
  void WriteProvisionalLoss(int32_t type) override { provisional.push_back(type); }
  void RecordWin(int32_t type, uint32_t, double) override { wins.push_back(type); }
  void SaveLastFinished() override { ++finished; }
  std::vector<std::pair<int32_t, uint32_t>> lost;
  std::vector<int32_t> provisional;
  std::vector<int32_t> wins;
  int finished = 0;
};

// Records the last enabled state the game flow gave each window command.
class RecordingWindow : public GameWindow {
 public:
  void SetCommandEnabled(GameCommand command, bool enabled) override { commands[command] = enabled; }
  std::map<GameCommand, bool> commands;
};

// A session with scripted prompts, recording records and a fixed clock seed.
class SessionFixture : public ::testing::Test {
 protected:
  SessionFixture() : session(&prompts, &records, &window) {
    session.ClockSeed = [this] { return nextSeed++; };
  }

  // Deals the type with the given shuffle number.
  void DealShuffle(int32_t type, uint32_t shuffle) {
    session.GameType = type;
    session.SavedRandSeed = shuffle;
    session.deal_mode = 1;
    session.Deal_MIClick();
  }

  // The pile's cards bottom to top, "#" before face-down ones.
  static std::string Cards(const TDeck* pile) { return PileText(pile); }

  std::string Table() const {
    std::string s;
    for (const auto& d : session.board.Decks()) s += std::to_string(d->DeckID()) + ":" + Cards(d.get()) + "\n";
    return s;
  }

  // The first pack's card of that suit and rank.
  TCard* Card(int suit, int rank) const { return session.board.FindCardByID(MakeCardID(1, suit, rank)); }

  // Moves the card onto the pile without the journal and with the given face.
  void Put(TDeck* pile, TCard* card, bool faceUp = true) {
    TBoard& b = session.board;
    const bool log = b.WriteLog;
    b.WriteLog = false;
    if (card->HostDeck()) card->HostDeck()->RemoveCard(card);
    card->SetFace(faceUp);
    pile->AddCard(card);
    card->SetVisible(true);
    b.WriteLog = log;
  }

  // Empties every pile (the cards leave the table), keeping the piles and their handlers.
  void EmptyTable() {
    for (const auto& d : session.board.Decks())
      while (d->TopCard) d->RemoveCard(d->TopCard);
  }

  // Fires the game timer until it settles.
  void Tick() {
    TTimer& t = session.board.GameTimer;
    t.SetEnabled(true);
    for (int i = 0; i < 1000 && t.Enabled(); ++i) t.Fire();
  }

  ScriptedPrompts prompts;
  RecordingRecords records;
  RecordingWindow window;
  GameSession session;
  uint32_t nextSeed = 1000;
};

}  // namespace quillon::test
