#pragma once

// Helpers the main window's files (main_window*.cpp) share.

#include <QString>

#include <string>

#include "engine/geometry.h"

namespace quillon::window_parts {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// The primary screen's work area (1280 x 800 at the origin without a screen).
TRect WorkArea();

}  // namespace quillon::window_parts
