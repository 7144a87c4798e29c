#include "i18n/text.h"

namespace quillon {

namespace {

TextTranslator gTranslator = nullptr;

std::string& LanguageCode() {
  static std::string code = "ENGL";
  return code;
}

}  // namespace

void SetTextTranslator(TextTranslator translator) { gTranslator = translator; }

std::string Tr(const char* context, const char* source) {
  return gTranslator ? gTranslator(context, source) : std::string(source);
}

std::string FillArgs(std::string_view pattern, std::initializer_list<std::string> args) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto n = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
      out += *(args.begin() + n);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string TrCount(const char* context, const char* one, const char* many, long long n) {
  const bool singular = n == 1 || (n == 0 && LanguageCode() == "FRA");
  return FillArgs(Tr(context, singular ? one : many), {std::to_string(n)});
}

const std::string& CurrentLanguageCode() { return LanguageCode(); }

void SetCurrentLanguageCode(std::string code) { LanguageCode() = std::move(code); }

std::string ShortRankLabel(int rank) {
  // The court cards' letters change with the language; the numbers do not.
  switch (rank) {
    case 1: return QUILLON_TR("Ranks", "A");
    case 11: return QUILLON_TR("Ranks", "J");
    case 12: return QUILLON_TR("Ranks", "Q");
    case 13: return QUILLON_TR("Ranks", "K");
    default: return rank >= 2 && rank <= 10 ? std::to_string(rank) : std::string();
  }
}

}  // namespace quillon
