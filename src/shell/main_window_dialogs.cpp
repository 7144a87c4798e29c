// The help, the win summary, the rule editor and the sounds dialog.
#include <QApplication>

#include "games/ui/game_flow_dialogs.h"
#include "games/ui/rule_editor_dialog.h"
#include "io/binary_io.h"
#include "presentation/ui/customize_sounds_dialog.h"
#include "records/ui/win_dialog.h"
#include "shell/main_window.h"
#include "shell/main_window_parts.h"

namespace quillon {

using namespace window_parts;

bool TMain_F::EditRules(const std::string& caption, RuleEditorModel& model) {
  RuleEditorDialog dialog(Q(caption), model, this);
  return dialog.exec() == QDialog::Accepted;
}

void TMain_F::ShowHelpTopic(int topic) {
  if (!help_) {
    QString error;
    std::optional<HelpBook> book =
        HelpBook::Open(HelpBook::FolderIn(paths_.ProgramFolder), HelpBook::LanguageFolderOf(languageAtStart_), &error);
    if (!book) {
      session_->board.prompts->Warning(error.toStdString());
      return;
    }
    help_ = new HelpWindow(std::move(*book), this);
  }
  if (!help_->ShowTopic(topic)) help_->ShowTopic(kHelpContents);
  // Opened from a dialog that holds the input (the game selection's "Rules"), the help takes the
  // input in turn until it is closed; otherwise it stays beside the table.
  const Qt::WindowModality modality = QApplication::activeModalWidget() && QApplication::activeModalWidget() != help_
                                          ? Qt::ApplicationModal
                                          : Qt::NonModal;
  if (help_->windowModality() != modality) {
    help_->hide();
    help_->setWindowModality(modality);
  }
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void TMain_F::ShowGameHelp(int32_t type) {
  if (const std::optional<CustomizationDetails> details = GetCustomizationDetails(type, customs_)) {
    CustomizationDetailsDialog dialog(
        *details, [this, base = details->Base] { ShowGameHelp(base); }, this);
    dialog.exec();
    return;
  }
  ShowHelpTopic(kHelpGameTopicBase + BaseGameType(type, &customs_).value_or(1));
}

WinSummaryResult TMain_F::ShowWinSummary(int32_t gameType, double gameTime) {
  TWinDlg::Hooks hooks;
  hooks.Help = [this](int topic) { ShowHelpTopic(topic); };
  hooks.ReadComment = [this] {
    const auto last = log_->ReadLastRecord();
    return last ? last->Comment : std::string();
  };
  hooks.WriteComment = [this](const std::string& comment) {
    if (auto last = log_->ReadLastRecord()) {
      last->Comment = CutToAnsi(comment, 40);
      if (!log_->ModifyLastRecord(*last)) WriteFailed(log_->LogFile);
    }
  };
  TWinDlg dialog(Q(GameName(gameType, &customs_).value_or("")), records_->LastWinSummary(gameTime),
                 records_->SequenceActive(), hooks, this);
  const int result = dialog.exec();
  if (dialog.SelectSolitaireChosen()) SelectSolitaire();
  return result == TWinDlg::kNewGameResult ? WinSummaryResult::NewGame : WinSummaryResult::Close;
}

void TMain_F::CustomizeSounds() {
  CustomizeSoundsDialog dialog(*sound_, this);
  dialog.exec();
}

}  // namespace quillon
