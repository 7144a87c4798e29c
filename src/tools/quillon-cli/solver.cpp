// A small depth-first search for a won Klondike game. It plays the move language on the real session
// (so that its answer replays exactly), takes moves back with undo, and never visits a table twice.
// Moves are tried most promising first; moves that only shuffle cards between columns are left out.
#include <algorithm>
#include <chrono>
#include <unordered_set>

#include "cli.h"
#include "engine/board.h"

namespace quillon::cli {

namespace {

struct Candidate {
  std::string line;
  int priority = 0;
};

class Search {
 public:
  Search(CliGame& game, const SolveLimits& limits)
      : game_(game), s_(game.session()), limits_(limits), start_(std::chrono::steady_clock::now()) {}

  SolveResult Run() {
    SolveResult r;
    r.solved = Dfs();
    r.nodes = nodes_;
    r.problem = problem_;
    if (r.solved) {
      r.moves = path_;
      r.moves.push_back("tick");
    }
    return r;
  }

 private:
  bool IsFoundation(const TDeck* d) const {
    for (int i = 1; i <= 4; ++i)
      if (s_.D3[i] == d) return true;
    return false;
  }
  bool IsTableau(const TDeck* d) const { return d && d->Tag == 4; }

  int OnFoundations() const {
    int n = 0;
    for (int i = 1; i <= 4; ++i)
      if (s_.D3[i]) n += s_.D3[i]->CardsCount();
    return n;
  }

  // Whether the card could go onto a foundation as the foundations stand.
  bool FitsFoundation(const TCard* c) const {
    for (int i = 1; i <= 4; ++i) {
      const TDeck* f = s_.D3[i];
      if (!f) continue;
      if (!f->TopCard ? c->Rank() == 1 : f->TopCard->Suit() == c->Suit() && f->TopCard->Rank() + 1 == c->Rank())
        return true;
    }
    return false;
  }

  std::string Key() const {
    std::string k;
    for (const auto& d : s_.board.Decks()) {
      k += static_cast<char>(d->CardsCount());
      for (const TCard* c = d->BottomCard; c; c = c->FPrevCard) {
        k += static_cast<char>(c->CardID() & 0xFF);
        k += c->Face() ? 'u' : 'd';
      }
    }
    k += static_cast<char>(s_.board.Rotation_Counter() + 2);
    return k;
  }

  bool Accepts(TDeck* dest, TCard* card) const {
    TControl* over = dest->TopCard && dest->TopCard->Visible() && dest->TopCard->Enabled()
                         ? static_cast<TControl*>(dest->TopCard)
                         : static_cast<TControl*>(dest);
    bool accept = false;
    s_.board.CheckTargetOnRule(over, card, dest, accept);
    return accept;
  }

  std::vector<Candidate> Generate() const {
    std::vector<Candidate> out;
    const TBoard& b = s_.board;
    for (const auto& owned : b.Decks()) {
      TDeck* S = owned.get();
      if (S == s_.Deck2 || !S->TopCard) continue;
      const bool waste = S == s_.Deck1 || S == s_.Deck_A;
      if (S == s_.Deck1 && s_.Deck_A && s_.Deck_A->TopCard) continue;  // covered by the fan
      const int depth = (waste || IsFoundation(S)) ? 1 : S->CardsCount();
      for (int n = 1; n <= depth; ++n) {
        TCard* card = S->GetCardByNum(n);
        if (!card || !card->Face()) break;
        if (!card->CanBeLifted()) continue;
        for (const auto& ownedD : b.Decks()) {
          TDeck* D = ownedD.get();
          if (D == S || !(IsFoundation(D) || IsTableau(D))) continue;
          if (IsFoundation(D) && n != 1) continue;
          if (IsFoundation(S) && (!IsTableau(D) || !D->TopCard)) continue;
          int priority = 0;
          if (IsFoundation(D)) {
            priority = 100 + ((card->FNextCard && !card->FNextCard->Face()) ? 10 : 0);
          } else if (IsFoundation(S)) {
            priority = 1;
          } else if (waste) {
            priority = 40;
          } else {
            const TCard* below = card->FNextCard;
            if (!below) {
              if (!D->TopCard) continue;  // a whole column onto an empty one changes nothing
              priority = 30;
            } else if (!below->Face()) {
              priority = 60;
            } else if (FitsFoundation(below)) {
              priority = 35;
            } else {
              continue;  // only rearranges face-up cards
            }
          }
          if (!Accepts(D, card)) continue;
          out.push_back({"drag " + std::to_string(S->DeckID()) + " " + std::to_string(n) + " " +
                             std::to_string(D->DeckID()),
                         priority});
        }
      }
    }
    if (s_.Deck2) out.push_back({"click " + std::to_string(s_.Deck2->DeckID()), 5});
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& c) { return a.priority > c.priority; });
    return out;
  }

  bool OutOfBudget() {
    if (nodes_ >= limits_.maxNodes) return true;
    if ((nodes_ & 1023) == 0) {
      const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
      if (spent.count() > limits_.maxSeconds) stop_ = true;
    }
    return stop_;
  }

  bool Dfs() {
    if (OnFoundations() == 52) return true;
    ++nodes_;
    if (OutOfBudget()) {
      stop_ = true;
      return false;
    }
    const std::string key = Key();
    if (!seen_.insert(key).second) return false;
    for (const Candidate& c : Generate()) {
      if (!game_.ApplyLine(c.line).empty()) continue;
      path_.push_back(c.line);
      if (Dfs()) return true;
      path_.pop_back();
      // A three-card redeal is two undo steps (the fan's return is journaled on its own).
      for (int i = 0; i < 3 && game_.Undo() && Key() != key; ++i) {
      }
      if (stop_) return false;
      if (Key() != key) {
        // Undo did not give back the table: the search cannot trust the journal from here.
        problem_ = "undo did not restore the table after '" + c.line + "'";
        stop_ = true;
        return false;
      }
    }
    return false;
  }

  CliGame& game_;
  GameSession& s_;
  SolveLimits limits_;
  std::chrono::steady_clock::time_point start_;
  std::unordered_set<std::string> seen_;
  std::vector<std::string> path_;
  std::string problem_;
  long long nodes_ = 0;
  bool stop_ = false;
};

}  // namespace

SolveResult Solve(CliGame& game, const SolveLimits& limits) { return Search(game, limits).Run(); }

}  // namespace quillon::cli
