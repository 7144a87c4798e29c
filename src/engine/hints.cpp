// The search for legal moves: hints, speed-move targets and the foundation-move counts of autoplay.
// The search knows no game: it asks every pile the same questions a player's click or drag would ask.
// Handlers are asked with clicked False and must not act on such questions.
#include <algorithm>
#include <utility>

#include "engine/board.h"
#include "engine/random.h"
#include "engine/rules.h"

namespace quillon {

namespace {

// A foundation is recognised only by its ShowEmpty role.
bool Foundation(const TDeck* d) { return d->ShowEmpty() == kShowEmptyFoundation; }

bool Usable(const TDeck* d) { return d->Visible() && d->Enabled(); }

// Full for the search: a positive capacity reached.
bool FullForSearch(const TDeck* d) { return d->MaxCardCount() > 0 && d->CardsCount() >= d->MaxCardCount(); }

// A pile fans when either face-up offset is at least 3 design units.
bool Fans(const TDeck* d) { return d->VShift() >= 3 || d->GShift() >= 3; }

// False when the pile has no top rule or no top card.
bool TopRuleTakes(const TDeck* to, TCard* card) {
  return to->TopRule() && to->TopCard && to->TopRule()(to->TopCard, card);
}

// A card below the top may be offered only when it is face up in a pile that fans its cards.
bool FansOrTop(TDeck* pile, TCard* card) {
  if (!card || card->HostDeck() != pile) return false;
  if (card == pile->TopCard) return true;
  return card->Face() && Fans(pile);
}

// The cards of S that D takes: the card D's OnAddWithRule answers for S's top card and, where both
// piles group any cards, each deeper face-up card it takes. Each goes to take(card); false as soon as
// take refuses one.
template <typename Take>
bool ForEachCardTaken(TDeck* S, TDeck* D, Take take) {
  // OnAddWithRule takes the card by reference, so the handler may answer with another card than
  // the top one. A refusal, a full target or a card that cannot be offered returns true: nothing
  // is taken, but the caller keeps searching.
  TCard* card = S->TopCard;
  bool action = false;
  D->OnAddWithRule(D, card, action, false);
  if (!action || FullForSearch(D) || !FansOrTop(S, card)) return true;
  if (!take(card)) return false;
  for (TCard* c = card; c != S->TopCard;) {
    TCard* below = c->FNextCard;
    // The deeper search runs only while both piles use RuleAny as their group rule; it steps along
    // FNextCard and stops at a missing or face-down card, or on reaching S's top card.
    if (!below || !below->Face() || S->GroupRule() != &RuleAny || D->GroupRule() != &RuleAny) break;
    TCard* asked = below;
    bool deeper = false;
    D->OnAddWithRule(D, asked, deeper, false);
    // A deeper card counts only when the handler says yes and its answered card still lies in S.
    if (deeper && asked && asked->HostDeck() == S && !take(asked)) return false;
    c = below;
  }
  return true;
}

}  // namespace

// A pile that acts on its click (a stock) offers that click as its move; true when it did.
bool TBoard::OfferClickAction(TDeck* S) {
  // The candidate pairs S with its own top card; true makes SearchPile and SearchPileSpeedMove
  // offer no other move from S.
  if (S->ShowEmpty() == kShowEmptyNoRedeal || S->ShowEmpty() == kShowEmptyRedeal || S->Empty() || !S->OnSelect)
    return false;
  bool clickable = false, actionOnClick = false;
  S->AskSelect(false, clickable, actionOnClick);
  if (!actionOnClick) return false;
  AddCandidate(S, S->TopCard);
  return true;
}

bool TBoard::AddCandidate(TDeck* to, TCard* from) {
  // NextMoves is used from slot 1: FoundMoves is both the count and the last filled index. A full
  // list refuses, and the searches stop.
  if (FoundMoves >= kMaxNextMoves) return false;
  ++FoundMoves;
  NextMoves[static_cast<std::size_t>(FoundMoves)] = {to, from, 0};
  return true;
}

void TBoard::RankCandidates(bool speedMove) {
  const int n = FoundMoves;
  if (n < 2) return;
  for (int i = 0; i < n; ++i) {
    // Each step swaps slot i+1 with a slot from i+1 up to n picked by Random, shuffling the
    // candidates before they are weighed.
    const int r = static_cast<int>(Random(static_cast<uint32_t>(n - i))) + i + 1;
    std::swap(NextMoves[static_cast<std::size_t>(r)], NextMoves[static_cast<std::size_t>(i + 1)]);
  }
  for (int i = 1; i <= n; ++i) {
    NextMoveData& m = NextMoves[static_cast<std::size_t>(i)];
    TDeck* to = m.ToDeck;
    // The weight is the target's Priority plus one class bonus. Example: a foundation of Priority
    // 10 whose top rule takes the card weighs 10+10000+8000 = 18010; in a hint search, an empty
    // pile of capacity 1 that matches no other case keeps just its 10.
    int w = to->Priority();
    if (Foundation(to)) {
      w += 10000;
      if (TopRuleTakes(to, m.FromCard)) w += 8000;
    } else if (speedMove) {
      // A speed move weighs targets other than foundations only by being occupied (5000) or being
      // an empty pile not limited to one card (4000).
      if (to->TopCard)
        w += 5000;
      else if (to->MaxCardCount() != 1)
        w += 4000;
    } else if (TopRuleTakes(to, m.FromCard)) {
      w += 8000;
    } else if (m.FromCard->FNextCard && CardFitOnFoundation(m.FromCard->FNextCard)) {
      w += 7000;
    } else if (m.FromCard->HostDeck() && m.FromCard != m.FromCard->HostDeck()->TopCard) {
      w += 6000;
    } else if (to->MaxCardCount() != 1 || to->TopCard) {
      w += 5000;
    }
    m.Weight = w;
  }
  // Exchange sort, highest first; ties keep the shuffled order.
  for (int j = 1; j < n; ++j)
    for (int k = j + 1; k <= n; ++k)
      if (NextMoves[static_cast<std::size_t>(j)].Weight < NextMoves[static_cast<std::size_t>(k)].Weight)
        std::swap(NextMoves[static_cast<std::size_t>(j)], NextMoves[static_cast<std::size_t>(k)]);
}

void TBoard::SearchPile(TDeck* S, TDeck* onlyTo) {
  if (OfferClickAction(S)) return;
  bool clickable = false, actionOnClick = false;
  for (const auto& owned : decks_) {
    TDeck* D = owned.get();
    if (D == S || (onlyTo && D != onlyTo) || !Usable(D)) continue;
    // These tests do not depend on D, yet are repeated for each target; OnSelect is asked again
    // for each one.
    if (S->Empty() || S->OnSelect.Is(EmptySelectEventId) || !D->OnAddWithRule) continue;
    if (S->OnSelect) {
      const bool action = S->AskSelect(false, clickable, actionOnClick);
      if (!(action && clickable)) continue;
    }
    // Between foundations, a lone start card never goes to an empty foundation of the same start
    // rank; other moves are offered only for a lone non-start card going to an empty one, or when
    // foundations are bidirectional or not in suit.
    if (Foundation(S) && Foundation(D)) {
      const bool loneStart = S->CardsCount() == 1 && S->TopCard->Rank() == S->CardVal() && D->Empty() &&
                             D->CardVal() == S->CardVal();
      const bool loneOther = D->Empty() && S->CardsCount() == 1 && S->TopCard->Rank() != S->CardVal();
      if (loneStart || !(loneOther || fndBidirectional || !fndIsInSuit)) continue;
    }
    // A full candidate list ends the search of this pile.
    if (!ForEachCardTaken(S, D, [&](TCard* card) { return AddCandidate(D, card); })) return;
  }
}

bool TBoard::FindNextMove(TCard*& FromCard, TDeck*& ToDeck, bool MoveToNext) {
  // The list found before is kept while its current candidate still moves the asked card; a nil
  // FromCard always reuses a list that is there.
  if (FoundMoves > 0 && FromCard) {
    const int cur = std::clamp(CurrentNextMove, 1, FoundMoves);
    if (NextMoves[static_cast<std::size_t>(cur)].FromCard != FromCard) FoundMoves = 0;
  }
  if (FoundMoves == 0) {
    CurrentNextMove = 0;
    TDeck* onlyFrom = FromCard ? FromCard->HostDeck() : nullptr;
    // A card lying in no pile has no moves.
    if (FromCard && !onlyFrom) return false;
    for (const auto& owned : decks_) {
      TDeck* S = owned.get();
      if ((onlyFrom && S != onlyFrom) || !Usable(S)) continue;
      SearchPile(S, ToDeck);
    }
    RankCandidates(false);
  }
  if (FoundMoves <= 0) return false;
  // Stepping wraps: with 3 candidates and CurrentNextMove 3, the next step gives 1.
  if (MoveToNext || CurrentNextMove == 0) {
    ++CurrentNextMove;
    if (CurrentNextMove > FoundMoves) CurrentNextMove = 1;
  }
  CurrentNextMove = std::clamp(CurrentNextMove, 1, FoundMoves);
  FromCard = NextMoves[static_cast<std::size_t>(CurrentNextMove)].FromCard;
  ToDeck = NextMoves[static_cast<std::size_t>(CurrentNextMove)].ToDeck;
  return true;
}

void TBoard::SearchPileSpeedMove(TDeck* S, TCard* given) {
  if (OfferClickAction(S)) return;
  bool clickable = false, actionOnClick = false;
  for (const auto& owned : decks_) {
    TDeck* D = owned.get();
    if (D == S || !Usable(D)) continue;
    if (S->Empty() || S->OnSelect.Is(EmptySelectEventId)) continue;
    TCard* card = given ? given : S->TopCard;
    if (!card || card->HostDeck() != S) continue;
    // The source is asked through OnDragSelect unless it has none or is AlwaysClickable; then only
    // its top card may move, and OnSelect decides.
    if (!S->OnDragSelect || S->AlwaysClickable()) {
      if (card != S->TopCard) continue;
      if (S->OnSelect) {
        const bool action = S->AskSelect(false, clickable, actionOnClick);
        if (!(action && clickable)) continue;
      }
    } else {
      bool action = false;
      S->OnDragSelect(card, action);
      if (!action) continue;
    }
    if (FullForSearch(D)) continue;
    bool action = false;
    // OnDragRule is preferred; a target with only OnAddWithRule takes the top card alone, and one
    // with neither takes nothing.
    if (D->OnDragRule) {
      D->OnDragRule(card, D, action);
    } else if (D->OnAddWithRule) {
      if (card != S->TopCard) continue;
      D->OnAddWithRule(D, card, action, false);
    }
    if (!action || !FansOrTop(S, card)) continue;
    if (!AddCandidate(D, card)) return;
  }
}

bool TBoard::FindNextMoveSpeedMove(TCard*& FromCard, TDeck*& ToDeck, bool MoveToNext) {
  // Unlike FindNextMove, every call searches afresh.
  FoundMoves = 0;
  CurrentNextMove = 0;
  TDeck* onlyFrom = FromCard ? FromCard->HostDeck() : nullptr;
  if (FromCard && !onlyFrom) return false;
  for (const auto& owned : decks_) {
    TDeck* S = owned.get();
    if ((onlyFrom && S != onlyFrom) || !Usable(S)) continue;
    SearchPileSpeedMove(S, FromCard);
  }
  RankCandidates(true);
  const int n = FoundMoves;
  if (n <= 0) return false;
  if (MoveToNext || CurrentNextMove == 0) {
    ++CurrentNextMove;
    if (CurrentNextMove > n) CurrentNextMove = 1;
  }
  auto at = [this](int i) -> NextMoveData& { return NextMoves[static_cast<std::size_t>(i)]; };
  int cur = CurrentNextMove;
  while (at(cur).ToDeck->LowPriority && n >= 2 && cur < n) ++cur;
  const int w = at(cur).Weight;
  TCard* chosenCard = at(cur).FromCard;
  bool someTopRuleRefuses = false;
  // All candidates' targets are tested against the chosen card, whatever card each candidate
  // moves.
  for (int i = 1; i <= n; ++i) {
    const TDeck* to = at(i).ToDeck;
    if (to->TopRule() && to->TopCard && !to->TopRule()(to->TopCard, chosenCard)) someTopRuleRefuses = true;
  }
  if (someTopRuleRefuses) {
    // Prefer, among the candidates as good as the chosen one, a target whose top rule takes the card.
    while (n >= 2 && cur < n) {
      // The list is sorted highest first, so Weight >= w here means the same weight as the chosen
      // one.
      if (TopRuleTakes(at(cur).ToDeck, at(cur).FromCard) && at(cur).Weight >= w) break;
      if (at(cur + 1).Weight < w) break;
      ++cur;
    }
  }
  CurrentNextMove = cur;
  FromCard = at(cur).FromCard;
  ToDeck = at(cur).ToDeck;
  return true;
}

int TBoard::CountFoundationMoves(TDeck* S, TDeck* D) {
  bool clickable = false, actionOnClick = false;
  // The same source checks as SearchPile, but the count is not capped by the candidate list.
  if (S->Empty() || S->OnSelect.Is(EmptySelectEventId) || !D->OnAddWithRule) return 0;
  if (S->OnSelect) {
    const bool action = S->AskSelect(false, clickable, actionOnClick);
    if (!(action && clickable)) return 0;
  }
  int count = 0;
  ForEachCardTaken(S, D, [&](TCard*) {
    ++count;
    return true;
  });
  return count;
}

int TBoard::NumberOfMovesOnFoundations(TCard* FromCard, TDeck* ToDeck) {
  TDeck* onlyFrom = FromCard ? FromCard->HostDeck() : nullptr;
  if (FromCard && !onlyFrom) return 0;
  int count = 0;
  for (const auto& s : decks_) {
    TDeck* S = s.get();
    // Only moves from piles that are not foundations onto foundations are counted.
    if ((onlyFrom && S != onlyFrom) || !Usable(S) || Foundation(S)) continue;
    for (const auto& d : decks_) {
      TDeck* D = d.get();
      if (D == S || (ToDeck && D != ToDeck) || !Usable(D) || !Foundation(D)) continue;
      count += CountFoundationMoves(S, D);
    }
  }
  return count;
}

bool TBoard::SeveralFoundationMovesArePossible(TCard* FromCard, TDeck* ToDeck) {
  // a counts moves onto ToDeck from any pile, b moves from FromCard's pile onto any foundation.
  // Example: a=2, b=1 gives 3 and a differs from b, so true; a=b=2 is true only for bidirectional
  // foundations.
  if (DecksInGame == 1 || !fndIsInSuit || !settings.PauseAutoplay) return false;
  const int a = NumberOfMovesOnFoundations(nullptr, ToDeck);
  const int b = NumberOfMovesOnFoundations(FromCard, nullptr);
  if (a + b < 3) return false;
  if (fndBidirectional) return true;
  return a != b && a >= 2;
}

std::vector<TCard*> TBoard::FindVisibleCardsByCardFace(int ACardFace) const {
  std::vector<TCard*> found;
  for (const auto& owned : cards_) {
    TCard* c = owned.get();
    TDeck* pile = c->HostDeck();
    if (!pile || !c->Visible() || !c->Face() || c->CardFace() != ACardFace) continue;
    // A covered card counts only in a pile fanning by more than 2 units, and no card of a pile
    // with a non-empty pile sitting on it counts.
    if (c != pile->TopCard && !(pile->VShift() > 2 || pile->GShift() > 2)) continue;
    if (pile->AlignedDeck && !pile->AlignedDeck->Empty()) continue;
    found.push_back(c);
  }
  return found;
}

void TBoard::HighLightVisibleCardsByCardFace(int ACardFace) {
  const std::vector<TCard*> cards = FindVisibleCardsByCardFace(ACardFace);
  if (cards.empty()) return;
  for (TCard* c : cards) c->SetSelected(true);
  // The found cards stay selected for kFoundCardLightMs, then all are cleared.
  animator->Wait(kFoundCardLightMs);
  for (TCard* c : cards) c->SetSelected(false);
}

bool TDeck::MoveInSavedPosition(TCard* card) {
  TBoard* board = Owner();
  if (!board) return true;
  // NextPosition is copied from CurrentPosition before any early return, so it always starts as
  // the current position.
  board->NextPosition = board->CurrentPosition;
  if (!card || InputSuspended) return true;
  CardPositionData* p = board->NextPosition.data();
  TDeck* from = card->HostDeck();
  if (!from) {
    AddCardInPosition(card, p);
    return true;
  }
  // The walk goes by FPrevCard from the card; card IDs 1..kMaxCards index the table at id-1, and
  // other IDs are skipped.
  for (TCard* c = card; c; c = c->FPrevCard) {
    const int id = c->CardID();
    if (id < 1 || id > kMaxCards) continue;
    // A card at DPosition 1 leaves as a top card; any other leaves from the middle.
    if (p[id - 1].DPosition == 1)
      from->RemoveTopCardInPosition(c, p);
    else
      from->RemoveMiddleCardInPosition(c, p);
    AddCardInPosition(c, p);
  }
  return true;
}

}  // namespace quillon
