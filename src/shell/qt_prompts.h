#pragma once

#include <QWidget>

#include "platform/prompts.h"

namespace quillon {

// The core's questions and messages as Qt message boxes, captioned "Quillon".
class QtPrompts final : public Prompts {
 public:
  explicit QtPrompts(QWidget* parent) : parent_(parent) {}
  void Information(const std::string& text) override;
  void Warning(const std::string& text) override;
  YesNoAnswer YesNo(const std::string& caption, const std::string& text, bool offerDontShowAgain,
                    bool defaultYes = true) override;
  EmptyColumnAnswer MoveToEmptyColumn() override;
  int Choose(const std::string& caption, const std::string& text, const std::vector<std::string>& items) override;

 private:
  QWidget* parent_;
};

}  // namespace quillon
