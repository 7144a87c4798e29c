#pragma once

#include <QString>

#include <cstdint>

namespace quillon {

// The rules of a dealable game (empty for a type without them), as shown by the Rules command.
QString GameRulesText(int32_t standardType);
// How to play Quillon: moving cards, the speed moves, the keyboard.
QString HowToPlayText();

}  // namespace quillon
