// Core figures: dealing, the hint search and replaying the journal.
#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "games/game_session.h"

namespace quillon {
namespace {

// Sets the game type, seed and deal mode on the session and turns off the new-game confirmation
// before Deal_MIClick deals.
void Deal(GameSession& s, int32_t type, uint32_t seed) {
  s.GameType = type;
  s.SavedRandSeed = seed;
  s.deal_mode = 1;
  s.ConfirmNewGame = false;
  s.Deal_MIClick();
}

// Each iteration deals the next seed (1, 2, 3, ...) on the same session, so the time covers many
// shuffles.
void BM_DealKlondike(benchmark::State& state) {
  GameSession s;
  uint32_t seed = 1;
  for (auto _ : state) Deal(s, 108, seed++);
}
BENCHMARK(BM_DealKlondike);

void BM_DealSpider(benchmark::State& state) {
  GameSession s;
  uint32_t seed = 1;
  for (auto _ : state) Deal(s, 181, seed++);
}
BENCHMARK(BM_DealSpider);

void BM_HintSearchSpider(benchmark::State& state) {
  GameSession s;
  Deal(s, 181, 12345);
  for (auto _ : state) {
    TCard* card = nullptr;
    TDeck* to = nullptr;
    // FoundMoves is zeroed every round so each search starts from the same state.
    s.board.FoundMoves = 0;
    benchmark::DoNotOptimize(s.board.FindNextMove(card, to, false));
  }
}
BENCHMARK(BM_HintSearchSpider);

// Plays hinted moves, then undoes and redoes all of them.
void BM_UndoRedoJournal(benchmark::State& state) {
  GameSession s;
  Deal(s, 181, 777);
  for (int i = 0; i < 40; ++i) {
    TCard* card = nullptr;
    TDeck* to = nullptr;
    // Stops early when no move is found or the hint would leave the card on its own deck, so the
    // journal may hold fewer than 40 moves.
    if (!s.board.FindNextMove(card, to, false) || !card || !to || card->HostDeck() == to) break;
    to->MoveCards(card);
  }
  for (auto _ : state) {
    // Undoes until UndoMove reports nothing left, then redoes while MIndex is short of the last
    // record, so each round ends where it began.
    while (s.board.UndoMove()) {
    }
    while (s.board.MIndex + 1 < static_cast<int>(s.board.AllMoves.size())) s.board.RedoMove();
  }
  // The number of journal entries each round undoes and redoes.
  state.counters["records"] = static_cast<double>(s.board.AllMoves.size());
}
BENCHMARK(BM_UndoRedoJournal);

}  // namespace
}  // namespace quillon
