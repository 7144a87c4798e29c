#pragma once

// The interface texts of the core. The core composes its texts in English; the window installs a
// translator once at start-up, before any text is shown, and every marked text then reads in the
// interface language. Without a translator (the command-line tool, the core's tests) the texts stay
// English. Texts written to files are never marked.
//
// Both markers are read by lupdate (see the translations' CMake rules): `QUILLON_TR(context, text)`
// translates at once; `QUILLON_TEXT(context, text)` only marks a text kept in a table and translated
// later with `Tr(context, text)`.

#include <initializer_list>
#include <string>
#include <string_view>

#define QUILLON_TR(context, text) ::quillon::Tr(context, text)
#define QUILLON_TEXT(context, text) text

namespace quillon {

// Answers the text of `source` in the interface language (UTF-8), or nothing to keep `source`.
using TextTranslator = std::string (*)(const char* context, const char* source);

// Installs the translator of this run (nullptr: English).
void SetTextTranslator(TextTranslator translator);

// The text of `source` (an English text marked in `context`) in the interface language.
std::string Tr(const char* context, const char* source);

// `pattern` with %1 .. %9 replaced by the arguments, so that a translation may place them in its
// own order ("%1 wins"); a "%" followed by anything else stays as it is.
std::string FillArgs(std::string_view pattern, std::initializer_list<std::string> args);

// `n` in the text for one or for many (its %1), chosen by the interface language's rule (French
// counts 0 and 1 as one; English, German and Italian only 1), then translated. Mark both texts with
// QUILLON_TEXT in the same context.
std::string TrCount(const char* context, const char* one, const char* many, long long n);

// The language code of this run: "ENGL", "FRA", "GERM" or "ITA".
const std::string& CurrentLanguageCode();
void SetCurrentLanguageCode(std::string code);

// The short label of a rank (1 ace .. 13 king): "A", "2" .. "10", "J", "Q", "K" in English, French
// and Italian, with "B", "D", "K" for jack, queen and king in German; an empty text outside 1..13.
std::string ShortRankLabel(int rank);

}  // namespace quillon
