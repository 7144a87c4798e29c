#include "shell/language.h"

#include <QFileInfo>
#include <QSettings>

#include "config/settings.h"

namespace quillon {

const std::vector<InterfaceLanguage>& InterfaceLanguages() {
  static const std::vector<InterfaceLanguage> kLanguages = {
      {"EXE", "ENGL", "English", ""},
      {"FRA", "FRA", "Français", "quillon_fr.qm"},
      {"DEU", "GERM", "Deutsch", "quillon_de.qm"},
      {"IT", "ITA", "Italiano", "quillon_it.qm"},
  };
  return kLanguages;
}

std::string LanguageCodeOf(std::string_view extension) {
  for (const InterfaceLanguage& l : InterfaceLanguages())
    if (extension == l.Extension) return l.Code;
  return "ENGL";
}

std::vector<InterfaceLanguage> AvailableLanguages(const QString& translationsFolder) {
  std::vector<InterfaceLanguage> available;
  for (const InterfaceLanguage& l : InterfaceLanguages())
    if (*l.Catalogue == '\0' || QFileInfo(translationsFolder + '/' + l.Catalogue).isFile()) available.push_back(l);
  return available;
}

QString TranslationsFolder(const QString& programFolder) { return programFolder + "/translations"; }

QString LanguageFileOf(const QString& executablePath) {
  const QFileInfo exe(executablePath);
  return exe.absolutePath() + '/' + exe.completeBaseName() + ".ini";
}

std::string ReadLanguageExtension(SettingsBackend& store, const QString& languageFile) {
  std::string extension = store.Read("Cards", "LocalizerExt").value_or("");
  if (!extension.empty() || !QFileInfo(languageFile).isFile()) return extension;
  extension = QSettings(languageFile, QSettings::IniFormat).value("Cards/LocalizerExt").toString().toStdString();
  if (!extension.empty()) store.Write("Cards", "LocalizerExt", extension);
  return extension;
}

}  // namespace quillon
