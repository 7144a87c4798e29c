#pragma once

#include "shell/options/options_page.h"

namespace quillon {

// "Preferences": undo, card movement and its speeds, the mouse, messages and confirmations,
// autoplay, bookmarks and sounds.
class PreferencesPage final : public OptionsPage {
  Q_OBJECT
 public:
  PreferencesPage(OptionsContext& context, QWidget* parent = nullptr);
};

}  // namespace quillon
