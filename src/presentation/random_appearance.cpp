#include "presentation/random_appearance.h"

#include <QDateTime>
#include <QDirIterator>

#include <random>

namespace quillon {

QStringList PictureFilesBelow(const QStringList& folders) {
  QStringList files;
  for (const QString& folder : folders) {
    QDirIterator it(folder, {"*.jpg", "*.bmp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      const QString relative = file.mid(folder.size());
      if (relative.contains("/.")) continue;  // inside a hidden folder
      files << file;
    }
  }
  return files;
}

QStringList RandomBackgroundCandidates(const BuiltInPictures& builtIns, const PictureFolders& folders) {
  QStringList candidates = builtIns.Names();
  candidates << PictureFilesBelow({folders.BackgroundLocation, folders.CustomBackgroundLocation});
  return candidates;
}

QStringList RandomBackCandidates(const PictureFolders& folders) {
  return PictureFilesBelow({folders.DeckLocation, folders.CustomDeckLocation});
}

std::optional<QString> DrawCandidate(const QStringList& candidates) {
  if (candidates.isEmpty()) return std::nullopt;
  // A generator of its own: the deal generator's sequence stays untouched.
  std::mt19937 generator(static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()));
  std::uniform_int_distribution<qsizetype> pick(0, candidates.size() - 1);
  return candidates[pick(generator)];
}

}  // namespace quillon
