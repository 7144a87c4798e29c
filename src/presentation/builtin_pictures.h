#pragma once

// The built-in table backgrounds: pictures stored with the program under names such as
// "CLOTH1" or "NATURE____LANDSCAPES____LAKE__IN__THE__DUSK". Inside a name "____" separates folder
// levels, "__" stands for a blank and "_" for a hyphen.

#include <QString>
#include <QStringList>

#include "presentation/picture_files.h"

namespace quillon {

class BuiltInPictures {
 public:
  explicit BuiltInPictures(QString folder);

  // Every name, in capitals, sorted.
  const QStringList& Names() const { return names_; }
  // Whether a name exists (any case).
  bool Exists(const QString& name) const;
  // The file of a name (any case); empty when there is none.
  QString FileOf(const QString& name) const;

 private:
  QString folder_;
  QStringList names_;
};

// "PAPER4" -> "Paper4", "SHAPES____BIRDS" -> "Shapes____birds": the case the settings store.
QString MixedCaseName(const QString& name);
// The label of a name's last part: "__" a blank, "_" a hyphen, each word capitalised,
// " And " lowered ("LAKE__IN__THE__DUSK" -> "Lake In The Dusk", "FLEUR_DE_LIS" -> "Fleur-de-lis").
QString PictureLabel(const QString& text);
// A name of a picture or picture folder that comes with the program ("Blue Felt", "Red 2", "Cloth1",
// "Traditional") in the interface language, its number kept; any other name as it is.
QString ShippedPictureName(const QString& name);
// The levels of a name ("A____B____C" -> A, B, C).
QStringList NameLevels(const QString& name);

// One entry of a group of built-in pictures in the background tree.
struct BuiltInEntry {
  bool Folder = false;
  QString Label;
  QString FullName;  // a picture's name, or a folder's path of levels joined by "____"
};

// The groups shown at the top of the tree, in the order they are added.
std::vector<BuiltInEntry> BuiltInGroups(const BuiltInPictures& pictures);
// The children of a group (its path of levels in capitals, as in FullName).
std::vector<BuiltInEntry> BuiltInGroupChildren(const BuiltInPictures& pictures, const QString& group);

// Tree order for labels: case-insensitive, trailing digits compared as if padded to four digits.
bool LabelLess(const QString& a, const QString& b);

}  // namespace quillon
