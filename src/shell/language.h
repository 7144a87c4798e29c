#pragma once

#include <QLocale>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class SettingsBackend;

// An interface language: the extension stored in "LocalizerExt", the language code the program
// tests, its own name, its locale name, and the file name of its translation catalogue (none for
// English, the program's own texts).
struct InterfaceLanguage {
  const char* Extension;
  const char* Code;
  const char* Name;
  const char* Locale;
  const char* Catalogue;
};

// English, French, German and Italian.
const std::vector<InterfaceLanguage>& InterfaceLanguages();

// The language code of a stored extension: "DEU" German, "FRA" French, "IT" Italian, compared
// exactly; anything else (empty, "EXE", "deu") English.
std::string LanguageCodeOf(std::string_view extension);

// Makes `code` the language of this run: loads its catalogue from the translations folder and Qt's
// own texts for it when installed, and hands the core its translator. A missing catalogue leaves
// the texts English. Returns whether the catalogue loaded (always true for English).
bool InstallLanguage(const std::string& code, const QString& translationsFolder);

// Back to English: removes the catalogues InstallLanguage loaded.
void RemoveLanguage();

// The locale name of this run's language ("en", "fr", "de", "it").
const char* CurrentLocaleName();

// English, and every other language whose catalogue lies in the translations folder.
std::vector<InterfaceLanguage> AvailableLanguages(const QString& translationsFolder);

// The translations folder under the program folder.
QString TranslationsFolder(const QString& programFolder);

// The optional language file beside the executable: its name with the extension ".ini".
QString LanguageFileOf(const QString& executablePath);

// The language extension of this run, read before any window exists: the stored "LocalizerExt";
// when that is empty, the one in the language file's "Cards" section, which is then stored.
std::string ReadLanguageExtension(SettingsBackend& store, const QString& languageFile);

// The extension of the desktop's language when the program speaks it ("FRA", "DEU", "IT"), else
// empty.
std::string DesktopLanguageExtension(const QLocale& desktop);

// The language code of this run: that of the extension ReadLanguageExtension finds; when neither the
// setting nor the language file names one, the desktop's language when the program speaks it (not
// stored: the next start follows the desktop again), else English.
std::string ChooseLanguageCode(SettingsBackend& store, const QString& languageFile,
                               const QLocale& desktop = QLocale::system());

}  // namespace quillon
