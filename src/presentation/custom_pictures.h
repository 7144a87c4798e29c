#pragma once

// Pictures the player adds: backgrounds copied into the custom "Backgrounds" folder and card backs
// made into the custom "Decks" folder, under names the player gives them.

#include <QString>

#include "imaging/image.h"

namespace quillon {

struct SaveResult {
  QString Path;   // the file written
  QString Error;  // the message to show; the dialog stays open
  explicit operator bool() const { return Error.isEmpty(); }
};

// A name the player typed must name a file inside the folder: no folder separators, not "." or "..".
bool IsPlainFileName(const QString& name);

// A background narrower than 301 or lower than 201 pixels is kept as a 24-bit bitmap ("name.bmp"),
// any other as a JPEG of quality 96 ("name.jpg"); an existing file of that name is never replaced.
SaveResult SaveCustomBackground(const imaging::Bitmap& picture, const QString& folder, const QString& name);
// A made card back is saved as "name.jpg" (quality 97); a name whose ".jpg" exists is refused.
SaveResult SaveCustomCardBack(const imaging::Bitmap& picture, const QString& folder, const QString& name);

}  // namespace quillon
