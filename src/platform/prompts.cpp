#include "platform/prompts.h"

namespace quillon {

Prompts& NullPrompts() {
  static SilentPrompts none;
  return none;
}

template <class T>
T ScriptedPrompts::Next(T fallback) {
  if (!answers_.empty()) {
    if (const T* a = std::get_if<T>(&answers_.front())) {
      T value = *a;
      answers_.pop_front();
      return value;
    }
  }
  ++Unanswered;
  return fallback;
}

void ScriptedPrompts::Information(const std::string& text) {
  Log.push_back({PromptKind::Information, kProductName, text, {}, false});
}

void ScriptedPrompts::Warning(const std::string& text) {
  Log.push_back({PromptKind::Warning, kProductName, text, {}, false});
}

YesNoAnswer ScriptedPrompts::YesNo(const std::string& caption, const std::string& text, bool offerDontShowAgain,
                                   bool defaultYes) {
  Log.push_back({PromptKind::YesNo, caption, text, {}, offerDontShowAgain});
  YesNoAnswer a = Next<YesNoAnswer>({defaultYes, false});
  if (!offerDontShowAgain) a.DontShowAgain = false;
  return a;
}

EmptyColumnAnswer ScriptedPrompts::MoveToEmptyColumn() {
  Log.push_back({PromptKind::MoveToEmptyColumn, kProductName, kMoveToEmptyColumnText,
                 {kMoveColumnButton, kMoveSingleCardButton, kCancelButton}, false});
  return Next<EmptyColumnAnswer>(EmptyColumnAnswer::WholeGroup);
}

int ScriptedPrompts::Choose(const std::string& caption, const std::string& text, const std::vector<std::string>& items) {
  Log.push_back({PromptKind::Choose, caption, text, items, false});
  const int fallback = items.empty() ? -1 : 0;
  const int i = Next<int>(fallback);
  // An index outside the list is a cancel.
  return (i >= 0 && i < static_cast<int>(items.size())) ? i : -1;
}

}  // namespace quillon
