#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "i18n/text.h"

namespace quillon {

// The product name: the caption of every message box.
inline constexpr const char* kProductName = "Quillon";

// The three answers of the "Move to empty column..." question.
enum class EmptyColumnAnswer { WholeGroup, SingleCard, Cancel };

// The answer of a Yes/No question and the state of its "Don't show this message again" box.
struct YesNoAnswer {
  bool Yes = true;
  bool DontShowAgain = false;
  friend bool operator==(const YesNoAnswer&, const YesNoAnswer&) = default;
};

// What the core asked, as a record for scripted answers and logs.
enum class PromptKind { Information, Warning, YesNo, MoveToEmptyColumn, Choose };

struct PromptRecord {
  PromptKind Kind = PromptKind::Information;
  std::string Caption;
  std::string Text;
  std::vector<std::string> Items;  // the choices of Choose
  bool OffersDontShowAgain = false;
};

// Questions and messages. The core asks; the window answers with dialogs, tests and the command-line
// tool answer from a script.
class Prompts {
 public:
  virtual ~Prompts() = default;

  // An information box with an OK button, captioned with the product name.
  virtual void Information(const std::string& text) = 0;
  // A warning box with an OK button, captioned with the product name.
  virtual void Warning(const std::string& text) = 0;
  // A question with Yes and No; with offerDontShowAgain the box "Don't show this message again" is shown
  // below it. defaultYes names the button that Enter (and a silent answer) chooses.
  virtual YesNoAnswer YesNo(const std::string& caption, const std::string& text, bool offerDontShowAgain,
                            bool defaultYes = true) = 0;
  // "Move to empty column..." with the buttons "Move &column", "Move &single card" and "Cancel".
  virtual EmptyColumnAnswer MoveToEmptyColumn() = 0;
  // One of several items (suits, cards): the index chosen, or -1 for Cancel.
  virtual int Choose(const std::string& caption, const std::string& text, const std::vector<std::string>& items) = 0;
};

// The texts of the "Move to empty column..." question.
inline constexpr const char* kMoveToEmptyColumnText = QUILLON_TEXT("Prompts", "Move to empty column...");
inline constexpr const char* kMoveColumnButton = QUILLON_TEXT("Prompts", "Move &column");
inline constexpr const char* kMoveSingleCardButton = QUILLON_TEXT("Prompts", "Move &single card");
inline constexpr const char* kCancelButton = QUILLON_TEXT("Prompts", "Cancel");

// Shows nothing and answers the default button: Yes/No the default named by the caller, the empty
// column question its first button (the whole group), a choice its first item.
class SilentPrompts final : public Prompts {
 public:
  void Information(const std::string&) override {}
  void Warning(const std::string&) override {}
  YesNoAnswer YesNo(const std::string&, const std::string&, bool, bool defaultYes = true) override {
    return {defaultYes, false};
  }
  EmptyColumnAnswer MoveToEmptyColumn() override { return EmptyColumnAnswer::WholeGroup; }
  int Choose(const std::string&, const std::string&, const std::vector<std::string>& items) override {
    return items.empty() ? -1 : 0;
  }
};

// The process-wide silent prompts.
Prompts& NullPrompts();

// Answers from a queue of canned answers and records every question. A question whose next canned answer
// is of another kind, or that finds the queue empty, gets the default button and is counted in
// Unanswered, so that a test can tell that its script and the program went apart.
class ScriptedPrompts final : public Prompts {
 public:
  using Answer = std::variant<YesNoAnswer, EmptyColumnAnswer, int>;

  void Push(Answer a) { answers_.push_back(a); }
  void PushYes(bool dontShowAgain = false) { Push(YesNoAnswer{true, dontShowAgain}); }
  void PushNo(bool dontShowAgain = false) { Push(YesNoAnswer{false, dontShowAgain}); }
  void PushColumn(EmptyColumnAnswer a) { Push(a); }
  void PushChoice(int index) { Push(index); }

  std::size_t Pending() const { return answers_.size(); }
  int Unanswered = 0;
  std::vector<PromptRecord> Log;

  void Information(const std::string& text) override;
  void Warning(const std::string& text) override;
  YesNoAnswer YesNo(const std::string& caption, const std::string& text, bool offerDontShowAgain,
                    bool defaultYes = true) override;
  EmptyColumnAnswer MoveToEmptyColumn() override;
  int Choose(const std::string& caption, const std::string& text, const std::vector<std::string>& items) override;

 private:
  template <class T>
  T Next(T fallback);
  std::deque<Answer> answers_;
};

}  // namespace quillon
