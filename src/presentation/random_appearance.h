#pragma once

// The random background and card back drawn at each deal.

#include <QString>
#include <QStringList>

#include <optional>

#include "presentation/builtin_pictures.h"
#include "presentation/picture_files.h"

namespace quillon {

// Every "*.jpg" and "*.bmp" below the folders, subfolders included (folders whose names begin
// with "." are skipped).
QStringList PictureFilesBelow(const QStringList& folders);

// Background candidates: every built-in picture name, then the picture files of the program's and
// the custom "Backgrounds" folders. A candidate with a '/' is a file.
QStringList RandomBackgroundCandidates(const BuiltInPictures& builtIns, const PictureFolders& folders);
// Card back candidates: the picture files of the program's and the custom "Decks" folders.
QStringList RandomBackCandidates(const PictureFolders& folders);

// One candidate drawn uniformly with a generator seeded from the clock; none from an empty list.
std::optional<QString> DrawCandidate(const QStringList& candidates);

inline bool IsFileCandidate(const QString& candidate) { return candidate.contains('/'); }

}  // namespace quillon
