#pragma once

#include <QString>

namespace quillon {

class SettingsBackend;

// The visual style ("InterfaceStyle") is one of the Qt styles of the machine. It is applied before
// the main window exists, and only when the player chose one; otherwise the desktop's own is used.
void ApplyInterfaceStyle(SettingsBackend& store);
// Whether the player chose a style.
bool InterfaceStyleChosen(SettingsBackend& store);
// Uses the style now and stores it for the next start.
void UseInterfaceStyle(SettingsBackend& store, const QString& name);
// The name of the style in use, as the style list spells it.
QString RunningStyleName();

}  // namespace quillon
