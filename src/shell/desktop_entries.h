#pragma once

// "Show icon on the Desktop" and "Include icon in the start menu": a desktop entry named
// "Quillon.desktop" that starts the program, in the user's desktop folder or applications folder.

#include <QString>

namespace quillon {

enum class DesktopPlace { Desktop, StartMenu };

// The entry's file in that place.
QString DesktopEntryFile(DesktopPlace place);
// Whether the place holds an entry that starts this executable.
bool HasDesktopEntry(DesktopPlace place, const QString& executable);
// Writes the entry (and its picture beside the data); false when the file could not be written.
bool CreateDesktopEntry(DesktopPlace place, const QString& executable, const QString& iconFile);
// Removes the entry when it starts this executable; true when none is left.
bool RemoveDesktopEntry(DesktopPlace place, const QString& executable);

// The text of an entry, and the program named on its Exec line (unquoted), for the tests.
QString DesktopEntryText(const QString& executable, const QString& iconFile);
QString DesktopEntryProgram(const QString& text);

}  // namespace quillon
