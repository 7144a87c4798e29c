#include "shell/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include "config/settings.h"
#include "i18n/text.h"

namespace quillon {

const std::vector<InterfaceLanguage>& InterfaceLanguages() {
  static const std::vector<InterfaceLanguage> kLanguages = {
      {"EXE", "ENGL", "English", "en", ""},
      {"FRA", "FRA", "Français", "fr", "quillon_fr.qm"},
      {"DEU", "GERM", "Deutsch", "de", "quillon_de.qm"},
      {"IT", "ITA", "Italiano", "it", "quillon_it.qm"},
  };
  return kLanguages;
}

std::string LanguageCodeOf(std::string_view extension) {
  for (const InterfaceLanguage& l : InterfaceLanguages())
    if (extension == l.Extension) return l.Code;
  return "ENGL";
}

namespace {

std::string TranslateCoreText(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

// The catalogues of this run, owned by the application.
std::vector<QTranslator*>& Installed() {
  static std::vector<QTranslator*> installed;
  return installed;
}

bool Install(const QString& file, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(file, folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  Installed().push_back(translator);
  return true;
}

}  // namespace

bool InstallLanguage(const std::string& code, const QString& translationsFolder) {
  SetCurrentLanguageCode(code);
  const InterfaceLanguage* language = nullptr;
  for (const InterfaceLanguage& l : InterfaceLanguages())
    if (code == l.Code) language = &l;
  if (!language || *language->Catalogue == '\0') return true;
  if (!Install(QLatin1String(language->Catalogue), translationsFolder)) return false;
  // Qt's own texts (the buttons of standard dialogs, the text fields' menus), where installed.
  Install(QLatin1String("qtbase_") + language->Locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  SetTextTranslator(&TranslateCoreText);
  return true;
}

void RemoveLanguage() {
  SetTextTranslator(nullptr);
  SetCurrentLanguageCode("ENGL");
  for (QTranslator* t : Installed()) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
  Installed().clear();
}

const char* CurrentLocaleName() {
  for (const InterfaceLanguage& l : InterfaceLanguages())
    if (CurrentLanguageCode() == l.Code) return l.Locale;
  return "en";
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

std::string DesktopLanguageExtension(const QLocale& desktop) {
  const QString name = QLocale::languageToCode(desktop.language());
  for (const InterfaceLanguage& l : InterfaceLanguages())
    if (*l.Catalogue != '\0' && name == QLatin1String(l.Locale)) return l.Extension;
  return {};
}

std::string ChooseLanguageCode(SettingsBackend& store, const QString& languageFile, const QLocale& desktop) {
  std::string extension = ReadLanguageExtension(store, languageFile);
  if (extension.empty()) extension = DesktopLanguageExtension(desktop);
  return LanguageCodeOf(extension);
}

}  // namespace quillon
