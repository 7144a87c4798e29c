#pragma once

// A game played by script: a session with silent prompts that remember their last message, the moves
// of the move language applied through the engine's mouse model, and the table as text. quillon-cli
// plays through it, and the solver replays its move lists through it before reporting them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "games/custom_games.h"
#include "games/game_session.h"
#include "platform/clock.h"
#include "platform/prompts.h"

namespace quillon {

// A card as the tool writes it: rank then suit ("TD"), "#" before a face-down card.
std::string CardText(const TCard* c);
// One line per pile in pile-number order: "<DeckID> <name> <count>: <cards bottom to top>".
std::string TableText(const GameSession& s);

// A click (or a double click) with the left button at the centre of the pile's top card (of the empty
// pile itself): the press, the release and for a double click the second press as a double click and
// its release, as the window forwards them. False when something else lies over that point.
bool ClickPile(TBoard& b, TDeck* d, bool doubleClick);

// Answers every question with its default and keeps what was said, so that a refused move can be told.
class ScriptPrompts final : public Prompts {
 public:
  void Information(const std::string& text) override { said.push_back(text); }
  void Warning(const std::string& text) override { said.push_back(text); }
  YesNoAnswer YesNo(const std::string&, const std::string&, bool, bool defaultYes = true) override {
    return {defaultYes, false};
  }
  EmptyColumnAnswer MoveToEmptyColumn() override { return EmptyColumnAnswer::WholeGroup; }
  int Choose(const std::string&, const std::string&, const std::vector<std::string>& items) override {
    return items.empty() ? -1 : 0;
  }
  std::vector<std::string> said;
};

// Keeps the table as it was won: the game flow clears it afterwards.
class ScriptRecords final : public GameRecords {
 public:
  explicit ScriptRecords(const GameSession*& session) : session_(session) {}
  void SaveLastFinished() override;
  bool won = false;
  std::string wonTable;
  int wonScore = 0;
  int wonMoves = 0;

 private:
  const GameSession*& session_;
};

// Parses a decimal integer in lo..hi (at most 12 characters, an optional leading minus).
bool ParseInt(const std::string& text, long long lo, long long hi, long long& value);

class ScriptedGame {
 public:
  ScriptedGame();
  ScriptedGame(const ScriptedGame&) = delete;
  ScriptedGame& operator=(const ScriptedGame&) = delete;

  // Loads a custom games file, so that GAME may name its games as 1000 + index.
  bool UseCustomGames(const std::filesystem::path& file, std::string& error);
  // Deals GAME SHUFFLE; the reason in `error` when it cannot.
  bool Deal(const std::string& gameText, const std::string& shuffleText, std::string& error);
  // Applies one line of the move language: empty on success, else why it was malformed or refused.
  // Blank lines and lines starting with '#' do nothing.
  std::string ApplyLine(const std::string& line);
  // Undoes one move; false when there was nothing to undo.
  bool Undo();

  // "game <type> <name> shuffle <n>"
  std::string Header() const;
  std::string Table() const { return Header() + TableText(session_); }
  // The final table and "moves <LogMoves> score <score> won|stuck|open" (the table as won for a won game).
  std::string Result() const;
  bool Won() const { return records_.won; }

  // Forgets what the prompts were told (a move then reports only its own refusal).
  void ClearMessages() { prompts_.said.clear(); }

  GameSession& session() { return session_; }
  const GameSession& session() const { return session_; }

 private:
  TDeck* Pile(const std::string& text, std::string& error) const;
  std::string Drag(TDeck* from, int n, TDeck* to);
  std::string Click(TDeck* d, bool doubleClick);
  void Tick();
  // What a move can change: the journal, its cursor, the selection and the cards.
  std::string StateKey() const;

  ScriptPrompts prompts_;
  SystemClock clock_;
  TCustomGamesList customs_;
  const GameSession* sessionRef_ = nullptr;
  ScriptRecords records_;
  GameSession session_;
};

}  // namespace quillon
