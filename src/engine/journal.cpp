/*
 * Converts journal records to and from their fixed 28-byte little-endian form, and clears
 * card-position tables. ToBytes writes every field at its offset, whatever the kind. FromBytes
 * rejects a kind byte above 3 and reads only the fields that kind carries, turning flag bytes into
 * 0 or 1. A rotation record therefore comes back with only Kind and Rotation set.
 */
#include "engine/journal.h"

namespace quillon {

std::array<uint8_t, MoveData::kSize> MoveData::ToBytes() const {
  std::array<uint8_t, kSize> b{};
  b[0] = ShowA;
  const auto left = static_cast<uint32_t>(DLeft);
  b[4] = static_cast<uint8_t>(left);
  b[5] = static_cast<uint8_t>(left >> 8);
  b[6] = static_cast<uint8_t>(left >> 16);
  b[7] = static_cast<uint8_t>(left >> 24);
  b[12] = static_cast<uint8_t>(Kind);
  b[13] = DFrom;
  b[14] = DTo;
  b[15] = Rotation;
  b[16] = TurnCard;
  b[17] = CardID;
  return b;
}

std::optional<MoveData> MoveData::FromBytes(std::span<const uint8_t, kSize> b) {
  MoveData m;
  if (b[12] > 3) return std::nullopt;
  m.Kind = static_cast<MoveKind>(b[12]);
  switch (m.Kind) {
    case MoveKind::GroupBegin:
    case MoveKind::GroupEnd:
      break;
    case MoveKind::TurnOver:
      m.DFrom = b[13];
      m.DTo = b[14];
      m.TurnCard = b[16] != 0 ? 1 : 0;
      break;
    case MoveKind::Card:
      m.Rotation = b[15] != 0 ? 1 : 0;
      if (m.Rotation) break;
      m.ShowA = b[0] != 0 ? 1 : 0;
      // The four bytes are joined low byte first and then reinterpreted as signed, so bytes FF FF
      // FF FF give -1.
      m.DLeft = static_cast<int32_t>(static_cast<uint32_t>(b[4]) | (static_cast<uint32_t>(b[5]) << 8) |
                                     (static_cast<uint32_t>(b[6]) << 16) | (static_cast<uint32_t>(b[7]) << 24));
      m.DFrom = b[13];
      m.DTo = b[14];
      m.TurnCard = b[16] != 0 ? 1 : 0;
      m.CardID = b[17];
      break;
  }
  return m;
}

void ClearPosition(CardPositionArray& position) { position.fill(CardPositionData{}); }

}  // namespace quillon
