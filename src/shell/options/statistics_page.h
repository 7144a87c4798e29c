#pragma once

#include "shell/options/options_page.h"

class QCheckBox;
class QSpinBox;

namespace quillon {

// "Statistics": collecting statistics, clearing them and the recently played games, and the length
// of the game log.
class StatisticsPage final : public OptionsPage {
  Q_OBJECT
 public:
  StatisticsPage(OptionsContext& context, QWidget* parent = nullptr);
  void Fill(const OptionsContext& context) override;

 private:
  QCheckBox* collect_ = nullptr;
  QSpinBox* maxLog_ = nullptr;
};

}  // namespace quillon
