/*
 * Saves a user's picture under a chosen name as a custom background or card back. Returns either
 * the saved path or a translated message saying why nothing was saved. Both public savers share
 * one routine that trims and checks the name, refuses to overwrite, creates the folder and writes
 * BMP or JPEG.
 */
#include "presentation/custom_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "presentation/picture_files.h"

namespace quillon {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Pictures", text); }

SaveResult Save(const imaging::Bitmap& picture, const QString& folder, const QString& name, const QString& extension,
                const QString& emptyMessage, const QString& existsMessage, int quality) {
  const QString trimmed = name.trimmed();
  // Checks run in order (empty name, separator or dot name, existing file, then the write); the
  // first failure returns its message with an empty path.
  if (trimmed.isEmpty()) return {{}, emptyMessage};
  if (!IsPlainFileName(trimmed))
    return {{}, Tr(QT_TRANSLATE_NOOP("Pictures", "The name can not contain \"/\" or \"\\\" or be \".\" or \"..\""))};
  const QString path = folder + '/' + trimmed + extension;
  if (QFileInfo::exists(path)) return {{}, existsMessage};
  // The result of mkpath is not checked; a folder that cannot be made shows up as the write
  // failing.
  QDir().mkpath(folder);
  const bool saved = extension == ".bmp" ? SaveBmp(picture, path) : SaveJpeg(picture, path, quality);
  if (!saved) return {{}, Tr(QT_TRANSLATE_NOOP("Pictures", "Can not create file %1")).arg(path)};
  return {path, {}};
}

}  // namespace

bool IsPlainFileName(const QString& name) {
  // Rejects only the two separators and the dot names; any other character is left to the file
  // system.
  return !name.contains('/') && !name.contains('\\') && name != "." && name != "..";
}

SaveResult SaveCustomBackground(const imaging::Bitmap& picture, const QString& folder, const QString& name) {
  // Pictures narrower than 301 or shorter than 201 are saved as BMP, larger ones as JPEG at
  // quality 96; e.g. 300x400 becomes a BMP.
  const bool small = picture.width() < 301 || picture.height() < 201;
  return Save(
      picture, folder, name, small ? ".bmp" : ".jpg",
      Tr(QT_TRANSLATE_NOOP("Pictures", "Enter the name of background image")),
      Tr(QT_TRANSLATE_NOOP("Pictures", "Background image with this name aleady exists. Please enter different name.")),
      96);
}

SaveResult SaveCustomCardBack(const imaging::Bitmap& picture, const QString& folder, const QString& name) {
  return Save(picture, folder, name, ".jpg", Tr(QT_TRANSLATE_NOOP("Pictures", "Enter the name of the card back")),
              Tr(QT_TRANSLATE_NOOP("Pictures", "Card back with this name aleady exists. Please enter different name.")),
              97);
}

}  // namespace quillon
