#pragma once

// The solver's card byte and building rules, and the Zobrist keys its models hash states with.

#include <cstdint>

namespace quillon::solver {

// A card as one byte: suit 0..3 (clubs, diamonds, hearts, spades) in bits 4..5, rank 1..13 in bits
// 0..3, bit 7 set while it lies face down.
using Card = uint8_t;
inline constexpr Card kFaceDown = 0x80;
inline constexpr Card MakeCard(int suit, int rank) { return static_cast<Card>((suit << 4) | rank); }
inline constexpr int RankOf(Card c) { return c & 15; }
inline constexpr int SuitOf(Card c) { return (c >> 4) & 3; }
inline constexpr bool IsDown(Card c) { return (c & kFaceDown) != 0; }
inline constexpr bool IsRed(Card c) { return SuitOf(c) == 1 || SuitOf(c) == 2; }
// 0..51, suit major.
inline constexpr int IndexOf(Card c) { return SuitOf(c) * 13 + RankOf(c) - 1; }
// 0..63, suit major with sixteen places a suit (the rank's): the card's bit in a 64-bit set of cards,
// found without arithmetic.
inline constexpr int SlotOf(Card c) { return c & 63; }
// 0..127: the card with its face, for the hash keys.
inline constexpr int KeyOf(Card c) { return (c & 0x3F) | ((c >> 1) & 0x40); }

// A building rule as the rule codes name them: a direction and a method, never wrapping from King to
// Ace (the tableau piles start at the Ace, and no building crosses that seam).
struct BuildRule {
  enum Direction : uint8_t { Up, Down, UpOrDown, AnyRank } direction = Down;
  enum Method : uint8_t { InSuit, InColor, InAlt, AnySuit, AnyButSame } method = InAlt;

  // Upper placed on lower; both must be face up.
  bool Fits(Card lower, Card upper) const {
    if (IsDown(lower) || IsDown(upper)) return false;
    switch (method) {
      case InSuit: if (SuitOf(lower) != SuitOf(upper)) return false; break;
      case InColor: if (IsRed(lower) != IsRed(upper)) return false; break;
      case InAlt: if (IsRed(lower) == IsRed(upper)) return false; break;
      case AnySuit: break;
      case AnyButSame: if (SuitOf(lower) == SuitOf(upper)) return false; break;
    }
    const int d = RankOf(upper) - RankOf(lower);
    switch (direction) {
      case Up: return d == 1;
      case Down: return d == -1;
      case UpOrDown: return d == 1 || d == -1;
      case AnyRank: return true;
    }
    return false;
  }
};

// A rule code (method 0..4 plus direction 0 up, 32 down, 64 up or down, 144 any rank) as a rule;
// false for a code outside these.
bool RuleFromCode(int code, BuildRule& rule);

// Fixed pseudo-random keys, the same in every run.
struct Zobrist {
  static constexpr int kDepth = 112;
  uint64_t pile[kDepth][128];  // a card at a depth of an ordered pile
  uint64_t stock[kDepth][128];
  uint64_t cell[128];          // a card in any free cell (the cells are a multiset)
  uint64_t found[8][16];       // a suit's foundation height
  uint64_t extra[256];         // redeals left and the like
  static const Zobrist& Get();
};

// Spreads a pile's key so that summing the piles' keys gives a key of their multiset.
inline constexpr uint64_t Mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

}  // namespace quillon::solver
