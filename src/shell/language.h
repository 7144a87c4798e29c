#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class SettingsBackend;

// An interface language: the extension stored in "LocalizerExt", the language code the program
// tests, its own name, and the file name of its translation catalogue (none for English, the
// program's own texts).
struct InterfaceLanguage {
  const char* Extension;
  const char* Code;
  const char* Name;
  const char* Catalogue;
};

// English, French, German and Italian.
const std::vector<InterfaceLanguage>& InterfaceLanguages();

// The language code of a stored extension: "DEU" German, "FRA" French, "IT" Italian, compared
// exactly; anything else (empty, "EXE", "deu") English.
std::string LanguageCodeOf(std::string_view extension);

// English, and every other language whose catalogue lies in the translations folder.
std::vector<InterfaceLanguage> AvailableLanguages(const QString& translationsFolder);

// The translations folder under the program folder.
QString TranslationsFolder(const QString& programFolder);

// The optional language file beside the executable: its name with the extension ".ini".
QString LanguageFileOf(const QString& executablePath);

// The language extension of this run, read before any window exists: the stored "LocalizerExt";
// when that is empty, the one in the language file's "Cards" section, which is then stored.
std::string ReadLanguageExtension(SettingsBackend& store, const QString& languageFile);

}  // namespace quillon
