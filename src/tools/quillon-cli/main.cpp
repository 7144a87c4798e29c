// quillon-cli: the headless tool over the core. deal, play and hint drive the same game flow as the
// window, with the do-nothing animator and silent prompts.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "games/catalogue.h"
#include "games/game_session.h"

namespace quillon {
namespace {

constexpr int kExitUsage = 2;
constexpr int kExitRefused = 1;
constexpr int kTickLimit = 100000;

const char* kUsage =
    "usage: quillon-cli deal GAME SHUFFLE\n"
    "       quillon-cli play GAME SHUFFLE MOVES   (MOVES a file, or - for standard input)\n"
    "       quillon-cli hint GAME SHUFFLE [MOVES]\n"
    "GAME is a game type number, SHUFFLE a shuffle number 0..4294967295.\n"
    "Moves, one a line: drag FROM N TO | click DECK | dblclick DECK | undo | redo | tick\n";

std::string CardText(const TCard* c) {
  static const char kRanks[] = "?A23456789TJQK";
  static const char kSuits[] = "?CDHS";
  std::string s;
  if (!c->Face()) s += '#';
  const int r = c->Rank(), u = c->Suit();
  s += (r >= 1 && r <= 13) ? kRanks[r] : '?';
  s += (u >= 1 && u <= 4) ? kSuits[u] : '?';
  return s;
}

std::string TableText(const GameSession& s) {
  std::vector<TDeck*> piles;
  for (const auto& d : s.board.Decks()) piles.push_back(d.get());
  std::sort(piles.begin(), piles.end(), [](TDeck* a, TDeck* b) { return a->DeckID() < b->DeckID(); });
  std::string out;
  for (TDeck* d : piles) {
    out += std::to_string(d->DeckID()) + " " + s.PileName(d) + " " + std::to_string(d->CardsCount()) + ":";
    for (const TCard* c = d->BottomCard; c; c = c->FPrevCard) out += " " + CardText(c);
    out += "\n";
  }
  return out;
}

// Keeps the table as it was won: the game flow clears it afterwards.
class CliRecords final : public GameRecords {
 public:
  explicit CliRecords(const GameSession*& session) : session_(session) {}
  void SaveLastFinished() override {
    if (!session_) return;
    won = true;
    wonTable = TableText(*session_);
    wonScore = session_->board.Score();
    wonMoves = session_->board.LogMoves;
  }
  bool won = false;
  std::string wonTable;
  int wonScore = 0;
  int wonMoves = 0;

 private:
  const GameSession*& session_;
};

bool ParseInt(const std::string& text, long long lo, long long hi, long long& value) {
  if (text.empty() || text.size() > 12) return false;
  std::size_t i = 0;
  bool negative = false;
  if (text[0] == '-') {
    negative = true;
    i = 1;
  }
  if (i == text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  if (negative) v = -v;
  if (v < lo || v > hi) return false;
  value = v;
  return true;
}

class Cli {
 public:
  Cli() : records_(sessionRef_), session_(&prompts_, &records_, nullptr) { sessionRef_ = &session_; }

  // Deals GAME SHUFFLE; prints the reason and answers false when it cannot.
  bool Deal(const std::string& gameText, const std::string& shuffleText) {
    long long type = 0;
    if (!ParseInt(gameText, 0, kStandardGameCount - 1, type)) {
      std::cerr << "quillon-cli: '" << gameText << "' is not a standard game type (0.." << kStandardGameCount - 1
                << ")\n";
      return false;
    }
    const std::optional<uint32_t> shuffle = ParseShuffleNumber(shuffleText);
    if (!shuffle) {
      std::cerr << "quillon-cli: Game number doesn't fit the range 0..4294967295: '" << shuffleText << "'\n";
      return false;
    }
    const int32_t t = static_cast<int32_t>(type);
    if (!GameSession::HasDeal(t)) {
      const std::string name(StandardGameName(t).value_or("?"));
      if (FindDealableGame(t))
        std::cerr << "quillon-cli: " << name << " (" << t << ") is not available yet\n";
      else
        std::cerr << "quillon-cli: " << name << " (" << t << ") has no deal of its own; it is dealt as Bisley ("
                  << kFallbackDealType << "), which is not available yet\n";
      return false;
    }
    session_.GameType = t;
    session_.SavedRandSeed = *shuffle;
    session_.deal_mode = 1;
    session_.Deal_MIClick();
    if (!session_.LastDealDone()) {
      std::cerr << "quillon-cli: game type " << t << " could not be dealt\n";
      return false;
    }
    return true;
  }

  std::string Header() const {
    return "game " + std::to_string(session_.GameType) + " " +
           std::string(StandardGameName(session_.GameType).value_or("?")) + " shuffle " +
           std::to_string(session_.SavedRandSeed) + "\n";
  }

  void PrintTable() const { std::cout << Header() << TableText(session_); }

  // Applies the moves; false (after a message) at the first malformed or refused one.
  bool Play(std::istream& in) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::istringstream words(line);
      std::vector<std::string> w;
      for (std::string x; words >> x;) w.push_back(x);
      if (w.empty() || w[0][0] == '#') continue;
      std::string error = Apply(w);
      if (!error.empty()) {
        std::cerr << "quillon-cli: line " << number << ": '" << line << "': " << error << "\n";
        return false;
      }
    }
    return true;
  }

  void PrintResult() const {
    if (records_.won) {
      std::cout << Header() << records_.wonTable;
      std::cout << "moves " << records_.wonMoves << " score " << records_.wonScore << " won\n";
      return;
    }
    PrintTable();
    std::cout << "moves " << session_.board.LogMoves << " score " << session_.board.Score() << " "
              << (session_.FYouAreStuck ? "stuck" : "open") << "\n";
  }

  void PrintHints() {
    TBoard& b = session_.board;
    if (records_.won) return;
    b.FoundMoves = 0;
    b.CurrentNextMove = 0;
    TCard* from = nullptr;
    TDeck* to = nullptr;
    if (!b.FindNextMove(from, to, false)) return;
    for (int i = 1; i <= b.FoundMoves && i < static_cast<int>(b.NextMoves.size()); ++i) {
      const NextMoveData& m = b.NextMoves[static_cast<std::size_t>(i)];
      if (!m.FromCard || !m.ToDeck || !m.FromCard->HostDeck()) continue;
      std::cout << m.FromCard->HostDeck()->DeckID() << " " << CardText(m.FromCard) << " -> " << m.ToDeck->DeckID()
                << "\n";
    }
  }

 private:
  TDeck* Pile(const std::string& text, std::string& error) {
    long long id = 0;
    TDeck* d = ParseInt(text, 1, 255, id) ? session_.board.FindDeckByID(static_cast<int>(id)) : nullptr;
    if (!d) error = "no pile " + text;
    return d;
  }

  std::string Apply(const std::vector<std::string>& w) {
    if (records_.won) return "the game is already won";
    std::string error;
    const std::string& cmd = w[0];
    if (cmd == "drag" && w.size() == 4) {
      TDeck* from = Pile(w[1], error);
      if (!from) return error;
      long long n = 0;
      if (!ParseInt(w[2], 1, kMaxCards, n)) return "bad card number " + w[2];
      TDeck* to = Pile(w[3], error);
      if (!to) return error;
      return Drag(from, static_cast<int>(n), to);
    }
    if (cmd == "click" && w.size() == 2) {
      TDeck* d = Pile(w[1], error);
      return d ? Click(d) : error;
    }
    if (cmd == "dblclick" && w.size() == 2) {
      TDeck* d = Pile(w[1], error);
      return d ? DoubleClick(d) : error;
    }
    if (cmd == "undo" && w.size() == 1) {
      session_.NewUndo1Click();
      return {};
    }
    if (cmd == "redo" && w.size() == 1) {
      session_.NewRedo1Click();
      return {};
    }
    if (cmd == "tick" && w.size() == 1) {
      Tick();
      return {};
    }
    return "malformed move";
  }

  void AfterMove() {
    if (session_.board.GameTimer.OnTimer) session_.board.GameTimer.SetEnabled(true);
  }

  void Tick() {
    TTimer& t = session_.board.GameTimer;
    if (!t.OnTimer) return;
    t.SetEnabled(true);
    for (int i = 0; i < kTickLimit && t.Enabled() && !records_.won; ++i) t.Fire();
    t.SetEnabled(false);
  }

  // Lifts the n-th card from the top with the cards above it and drops it on the pile, asking the
  // piles' events as a mouse drag does.
  std::string Drag(TDeck* from, int n, TDeck* to) {
    TBoard& b = session_.board;
    TCard* card = from->GetCardByNum(n);
    if (!card) return "pile " + std::to_string(from->DeckID()) + " has no card " + std::to_string(n);
    if (!card->Face()) return "the card is face down";
    if (card != from->TopCard && from->CheckOnAllFaceUp())
      for (TCard* c = card->FPrevCard; c; c = c->FPrevCard)
        if (!c->Face()) return "a card above it is face down";
    if (!from->Draggable()) return "cards cannot be dragged from this pile";
    if (from->OnSelect) {
      bool action = false, clickable = false, onClick = false;
      TCard* top = from->TopCard;
      from->OnSelect(from, top, action, false, clickable, onClick);
      if (!action) return "the card cannot be lifted";
    }
    if (from->OnDragSelect && !from->AlwaysClickable()) {
      bool action = false;
      from->OnDragSelect(card, action);
      if (!action) return "the card cannot be lifted";
    } else if (card != from->TopCard || from->OnSelect.Is(TBoard::EmptySelectEventId)) {
      return "the card cannot be lifted";
    }
    bool accept = false;
    b.CheckTargetOnRule(to, card, to, accept);
    if (!accept) return "move refused";
    b.SetGameStarted(1);
    bool ignored = true;
    to->OnBeforeMove.Fire(card, to, ignored);
    b.SetAutoplayed(false);
    to->MoveCards(card);
    AfterMove();
    return {};
  }

  // A click on a pile: the stock and waste handlers act at once; otherwise the first click selects the
  // pile's top card and a click on another pile moves it there.
  std::string Click(TDeck* d) {
    TBoard& b = session_.board;
    b.SetAutoplayed(false);
    b.SetGameStarted(1);
    std::string result;
    if (b.SelectedDeck == d) {
      if (d->TopCard) d->TopCard->SetSelected(false);
      b.SelectedDeck = nullptr;
    } else if (b.SelectedDeck) {
      TDeck* source = b.SelectedDeck;
      TCard* card = source->TopCard;
      if (card) card->SetSelected(false);
      b.SelectedDeck = nullptr;
      bool action = false;
      if (!d->IsFull() && d->OnAddWithRule && card) {
        bool ignored = true;
        d->OnBeforeMove.Fire(card, d, ignored);
        d->OnAddWithRule(d, card, action, true);
      }
      if (!action) return "move refused";
      d->MoveCards(card);
    } else if (d->TopCard) {
      bool action = false, clickable = false, onClick = false;
      TCard* top = d->TopCard;
      if (d->OnSelect) d->OnSelect(d, top, action, true, clickable, onClick);
      else action = clickable = true;
      if (!onClick) {
        if (!action || !clickable) return "nothing to take from this pile";
        b.SelectedDeck = d;
        d->TopCard->SetSelected(true);
      }
    } else {
      d->OnEmptySelect.Fire(d);
    }
    AfterMove();
    return result;
  }

  std::string DoubleClick(TDeck* d) {
    if (!d->TopCard || !d->OnDoubleSelect) return "nothing to do on this pile";
    session_.board.SetGameStarted(1);
    d->OnDoubleSelect.Fire(d);
    AfterMove();
    return {};
  }

  SilentPrompts prompts_;
  const GameSession* sessionRef_ = nullptr;
  CliRecords records_;
  GameSession session_;
};

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << kUsage;
    return kExitUsage;
  }
  const std::string& cmd = args[0];
  const bool deal = cmd == "deal" && args.size() == 3;
  const bool play = cmd == "play" && args.size() == 4;
  const bool hint = cmd == "hint" && (args.size() == 3 || args.size() == 4);
  if (!deal && !play && !hint) {
    std::cerr << "quillon-cli: unknown command or wrong arguments\n" << kUsage;
    return kExitUsage;
  }
  Cli cli;
  if (!cli.Deal(args[1], args[2])) return kExitUsage;
  if (deal) {
    cli.PrintTable();
    return 0;
  }
  if (args.size() == 4) {
    bool ok;
    if (args[3] == "-") {
      ok = cli.Play(std::cin);
    } else {
      std::ifstream file(args[3]);
      if (!file) {
        std::cerr << "quillon-cli: cannot read " << args[3] << "\n";
        return kExitUsage;
      }
      ok = cli.Play(file);
    }
    if (!ok) return kExitRefused;
  }
  if (play)
    cli.PrintResult();
  else
    cli.PrintHints();
  return 0;
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  try {
    return quillon::Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "quillon-cli: " << e.what() << "\n";
    return 3;
  }
}
