#pragma once

// Screens of 192 logical pixels per inch and more show the program's pictures and icons at twice their
// size (a widget's logicalDpiX(), a screen's logicalDotsPerInch()).

namespace quillon {

inline constexpr double kHighDpi = 192;
inline bool IsHighDpi(double dotsPerInch) { return dotsPerInch >= kHighDpi; }

}  // namespace quillon
