#pragma once

namespace quillon {

// Mouse buttons and the shift state that comes with mouse events (a bit set).
enum class TMouseButton { Left, Right, Middle };
using TShiftState = unsigned;
inline constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32,
                             ssDouble = 64;

// The cursors the engine asks for: the arrow and the "DOWNARROW1" cursor (number 6) over a target.
enum class TCursor { Default = 0, DownArrow = 6 };

}  // namespace quillon
