#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace quillon {

// Kinds of journal record.
enum class MoveKind : uint8_t { Card = 0, GroupBegin = 1, GroupEnd = 2, TurnOver = 3 };

// One journal record. On disk it is 28 bytes, little-endian:
//   0 ShowA, 4..7 DLeft, 12 Kind, 13 DFrom, 14 DTo, 15 Rotation, 16 TurnCard, 17 CardID; all else zero.
struct MoveData {
  static constexpr std::size_t kSize = 28;

  uint8_t ShowA = 0;
  int32_t DLeft = 0;
  MoveKind Kind = MoveKind::Card;
  uint8_t DFrom = 0;
  uint8_t DTo = 0;
  uint8_t Rotation = 0;
  uint8_t TurnCard = 0;
  uint8_t CardID = 0;

  bool IsCardRecord() const { return Kind == MoveKind::Card; }
  bool IsRotation() const { return Kind == MoveKind::Card && Rotation != 0; }
  bool IsTurn() const { return Kind == MoveKind::Card && Rotation == 0 && TurnCard != 0; }
  bool IsMove() const { return Kind == MoveKind::Card && Rotation == 0 && TurnCard == 0; }

  std::array<uint8_t, kSize> ToBytes() const;
  // Reads the bytes a record of its kind defines; an unknown kind gives no record.
  static std::optional<MoveData> FromBytes(std::span<const uint8_t, kSize> bytes);

  friend bool operator==(const MoveData&, const MoveData&) = default;
};

// Where one card lies: the pile's DeckID (-1 in no pile), its place counted from the top (1 = top),
// and whether it is face up.
struct CardPositionData {
  int32_t DeckID = -1;
  int32_t DPosition = 0;
  bool Face = false;
  friend bool operator==(const CardPositionData&, const CardPositionData&) = default;
};

// Indexed by CardID - 1 (entry 0 describes the card whose CardID is 1).
using CardPositionArray = std::array<CardPositionData, 208>;

void ClearPosition(CardPositionArray& position);

}  // namespace quillon
