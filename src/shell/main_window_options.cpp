// The options dialog as the window opens it and applies its OK.
#include <QStatusBar>

#include "presentation/card_images.h"
#include "shell/main_window.h"
#include "shell/options/options_dialog.h"

namespace quillon {

void TMain_F::ShowOptions() {
  TBoard& b = session_->board;
  ResumeFromPause();
  const bool timerRan = b.GameTimer.Enabled();
  b.GameTimer.SetEnabled(false);
  settings_.SetInt("Game", session_->GameType);

  OptionsContext context{settings_, paths_, *session_, *view_, groups_, customs_};
  context.collectStatisticsQueue = session_->CollectStatisticsQueue;
  context.includeImages = includeImages_;
  context.cardSets = cardSets_.get();
  context.ClearRecentGames = [this] { groups_.ClearRecentlyPlayed(); };
  context.QueueCollectStatistics = [this](int state) { session_->CollectStatisticsQueue = state; };
  context.SetAutoPlayForAllGames = [this](bool on) { session_->SetAutoPlayForAllGames(on); };
  TOptions dialog(context, [this](OptionsStep step, const Settings& before) { ApplyOptionsStep(step, before); }, this);
  dialog.exec();
  includeImages_ = context.includeImages;

  // After the dialog, whatever its answer: repaint, refresh the commands and the status bar, and
  // let the game run again.
  view_->update();
  RefreshMenuState();
  if (timerRan && b.GameStarted() == 1) b.GameTimer.SetEnabled(true);
  RefreshStatusBar();
  clockTimer_.start(500);
}

void TMain_F::ApplyOptionsStep(OptionsStep step, const Settings& /*before*/) {
  switch (step) {
    case OptionsStep::Suspend:
      ImagesRebuilding = true;
      InputSuspended = true;
      break;
    case OptionsStep::ToolbarAndMenu:
      ApplySequenceMenuVisibility();
      break;
    case OptionsStep::Layout:
      ApplyEngineSettings();
      break;
    case OptionsStep::BackgroundAndRecords:
      appearance_->ApplyBackgroundSettings();
      break;
    case OptionsStep::CardBack:
      appearance_->ApplyCardBackSettings();
      break;
    case OptionsStep::Resume:
      ImagesRebuilding = false;
      InputSuspended = false;
      LayoutTable();
      break;
    default:
      break;
  }
}

}  // namespace quillon
