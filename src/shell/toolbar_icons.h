#pragma once

#include <QIcon>

#include "shell/main_tool_bar.h"

namespace quillon {

// The picture of a toolbar button (by its "tbconf" code) in a look, drawn at `size` pixels; the
// same pictures serve the menu. Disabled copies are greyed by Qt.
QIcon ToolbarIcon(int code, ToolbarLook look, int size);
// The button picture size of a look: large or small, doubled on screens of 192 pixels per inch.
int ToolbarIconSize(ToolbarLook look, bool large);

}  // namespace quillon
