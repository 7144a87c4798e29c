#pragma once

#include <QString>

namespace quillon {

class SettingsBackend;

// The visual style ("InterfaceStyle") is one of the Qt styles of the machine. It is applied before
// the main window exists, and only when the player chose one; otherwise the desktop's own is used.
void ApplyInterfaceStyle(SettingsBackend& store);
// Whether the player chose a style.
bool InterfaceStyleChosen(SettingsBackend& store);
// The name of the style in use, as the style list spells it.
QString RunningStyleName();

}  // namespace quillon
