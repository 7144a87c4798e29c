#include "presentation/builtin_pictures.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace quillon {

namespace {

const QString kLevel = "____";

QString SortKey(const QString& label) {
  QString key = label.toLower();
  int digits = 0;
  while (digits < key.size() && key[key.size() - 1 - digits].isDigit()) ++digits;
  if (digits > 0 && digits < 4) key.insert(key.size() - digits, QString(4 - digits, '0'));
  return key;
}

// Group names compare without case, with "__" read as a blank.
QString GroupKey(const QString& name) { return name.toUpper().replace("__", " "); }

struct Witnessed {
  const char* group;
  std::initializer_list<const char*> witnesses;
};

}  // namespace

BuiltInPictures::BuiltInPictures(QString folder) : folder_(std::move(folder)) {
  const QStringList files = QDir(folder_).entryList({"*.jpg"}, QDir::Files);
  for (const QString& f : files) names_ << f.left(f.size() - 4).toUpper();
  names_.sort();
}

bool BuiltInPictures::Exists(const QString& name) const { return names_.contains(name.toUpper()); }

QString BuiltInPictures::FileOf(const QString& name) const {
  if (!Exists(name)) return {};
  const QStringList files = QDir(folder_).entryList({"*.jpg"}, QDir::Files);
  for (const QString& f : files)
    if (f.left(f.size() - 4).compare(name, Qt::CaseInsensitive) == 0) return folder_ + '/' + f;
  return {};
}

QString MixedCaseName(const QString& name) {
  QString mixed = name.toLower();
  if (!mixed.isEmpty()) mixed[0] = mixed[0].toUpper();
  return mixed;
}

QString PictureLabel(const QString& text) {
  QString label = text;
  label.replace("__", " ").replace('_', '-');
  label = label.toLower();
  for (int i = 0; i < label.size(); ++i)
    if (i == 0 || label[i - 1] == ' ') label[i] = label[i].toUpper();
  label.replace(" And ", " and ");
  return label;
}

QStringList NameLevels(const QString& name) { return name.toUpper().split(kLevel); }

namespace {

// The words of the built-in pictures' names, read in the interface language in the tree of pictures; a
// name without a translation (a picture's own number, a folder on disk) is shown as it is.
[[maybe_unused]] constexpr const char* kPictureWords[] = {
    QT_TRANSLATE_NOOP("quillon::Pictures", "Unclassified"), QT_TRANSLATE_NOOP("quillon::Pictures", "Cloth"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Kaleidoscope"), QT_TRANSLATE_NOOP("quillon::Pictures", "Marble"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Shoal"), QT_TRANSLATE_NOOP("quillon::Pictures", "Stone"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Misc"), QT_TRANSLATE_NOOP("quillon::Pictures", "Wood"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Paper"), QT_TRANSLATE_NOOP("quillon::Pictures", "Ripples"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Plaster"), QT_TRANSLATE_NOOP("quillon::Pictures", "Glass"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Gradients"), QT_TRANSLATE_NOOP("quillon::Pictures", "Copper"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Lens Flare"), QT_TRANSLATE_NOOP("quillon::Pictures", "Nature"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Landscapes"), QT_TRANSLATE_NOOP("quillon::Pictures", "Lake In The Dusk"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Ornaments"), QT_TRANSLATE_NOOP("quillon::Pictures", "Shapes"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Birds"), QT_TRANSLATE_NOOP("quillon::Pictures", "Fleur-de-lis"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Hedera"), QT_TRANSLATE_NOOP("quillon::Pictures", "Burlap"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Vinyl"), QT_TRANSLATE_NOOP("quillon::Pictures", "Abstract"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Leather"), QT_TRANSLATE_NOOP("quillon::Pictures", "Waves"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Ornament"),
    // The card backs' and backgrounds' folders and pictures that come with the program.
    QT_TRANSLATE_NOOP("quillon::Pictures", "Traditional"), QT_TRANSLATE_NOOP("quillon::Pictures", "Blue"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Red"), QT_TRANSLATE_NOOP("quillon::Pictures", "Lake"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Ivy"), QT_TRANSLATE_NOOP("quillon::Pictures", "Textile"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Blue Felt"), QT_TRANSLATE_NOOP("quillon::Pictures", "Green Felt"),
    QT_TRANSLATE_NOOP("quillon::Pictures", "Burgundy Felt")};

QString ShownLabel(const QString& name) { return ShippedPictureName(PictureLabel(name)); }

}  // namespace

QString ShippedPictureName(const QString& name) {
  auto translated = [](const QString& text) {
    return QCoreApplication::translate("quillon::Pictures", text.toUtf8().constData());
  };
  const QString whole = translated(name);
  if (whole != name) return whole;
  // "Red 2", "Cloth1": the word translated, its number kept.
  qsizetype digits = name.size();
  while (digits > 0 && name[digits - 1].isDigit()) --digits;
  if (digits == name.size() || digits == 0) return name;
  const QString stem = name.left(digits).trimmed();
  return translated(stem) + name.mid(stem.size());
}

std::vector<BuiltInEntry> BuiltInGroups(const BuiltInPictures& pictures) {
  std::vector<BuiltInEntry> groups;
  QStringList seen;
  auto add = [&](const QString& group) {
    const QString key = GroupKey(group);
    if (seen.contains(key)) return;
    seen << key;
    groups.push_back({true, ShownLabel(group), group.toUpper()});
  };
  auto any = [&](std::initializer_list<const char*> witnesses) {
    return std::any_of(witnesses.begin(), witnesses.end(), [&](const char* w) { return pictures.Exists(w); });
  };
  add("Unclassified");
  const Witnessed before[] = {{"Cloth", {"Cloth1"}},   {"Kaleidoscope", {"Kaleidoscope01", "Kaleidoscope05"}},
                              {"Marble", {"Marble1"}}, {"Shoal", {"Shoal1"}},
                              {"Stone", {"Stone1"}},   {"Misc", {"Misc1"}}};
  for (const Witnessed& w : before)
    if (any(w.witnesses)) add(w.group);
  for (const QString& name : pictures.Names())
    if (name.contains(kLevel)) add(NameLevels(name).first());
  const Witnessed after[] = {{"Wood", {"Wood1"}},
                             {"Paper", {"Paper4", "Paper1"}},
                             {"Ripples", {"Ripples1"}},
                             {"Plaster", {"Plaster1"}},
                             {"Glass", {"Glass1"}}};
  for (const Witnessed& w : after)
    if (any(w.witnesses)) add(w.group);
  return groups;
}

std::vector<BuiltInEntry> BuiltInGroupChildren(const BuiltInPictures& pictures, const QString& group) {
  const QStringList path = NameLevels(group);
  const int depth = static_cast<int>(path.size());
  const QString g = path.last();
  std::vector<BuiltInEntry> folders, files;
  for (const QString& name : pictures.Names()) {
    const QStringList levels = NameLevels(name);
    if (levels.size() > depth && levels.mid(0, depth) == path) {
      if (levels.size() > depth + 1) {
        const QString sub = levels.mid(0, depth + 1).join(kLevel);
        if (std::none_of(folders.begin(), folders.end(), [&](const BuiltInEntry& e) { return e.FullName == sub; }))
          folders.push_back({true, ShownLabel(levels[depth]), sub});
      } else {
        files.push_back({false, ShownLabel(levels[depth]), name});
      }
      continue;
    }
    const bool member =
        (levels.size() <= depth && name.startsWith(g)) || (g == "CLOTH" && name == "BURLAP") ||
        (g == "UNCLASSIFIED" && QStringList{"VINYL", "ABSTRACT", "LEATHER", "LENS__FLARE", "WAVES"}.contains(name));
    if (member) {
      const qsizetype split = name.indexOf(kLevel);
      files.push_back({false, ShownLabel(split < 0 ? name : name.mid(split + kLevel.size())), name});
    }
  }
  auto byLabel = [](const BuiltInEntry& a, const BuiltInEntry& b) { return LabelLess(a.Label, b.Label); };
  std::sort(folders.begin(), folders.end(), byLabel);
  std::sort(files.begin(), files.end(), byLabel);
  folders.insert(folders.end(), files.begin(), files.end());
  return folders;
}

bool LabelLess(const QString& a, const QString& b) { return SortKey(a) < SortKey(b); }

}  // namespace quillon
