// Saved games, the custom games' records, statistics, game logs and game sequences, as the window
// opens them.
#include <QComboBox>
#include <QDir>
#include <QFileDialog>

#include "records/saved_game.h"
#include "records/sequence_games.h"
#include "records/ui/statistics_dialogs.h"
#include "shell/main_window.h"
#include "shell/main_window_parts.h"

namespace quillon {

using namespace window_parts;

// ---- Saved games ---------------------------------------------------------------------------------

QString TMain_F::SavedGamesFilter() { return tr("Saved games (*.tolvar);;All files (*)"); }

void TMain_F::OpenGameCommand() {
  const auto preset = records::OpenDialogPreset(session_->FileToSave);
  const QString start = preset ? QString::fromStdString(preset->string()) : paths_.Data("Games");
  const QString file = QFileDialog::getOpenFileName(this, tr("Open Game"), start, SavedGamesFilter());
  if (!file.isEmpty()) OpenGameFile(file);
}

bool TMain_F::OpenGameFile(const QString& file) {
  const records::OpenResult r = records::OpenGame(file.toStdString(), *savedHost_, clock_.Now());
  // A damaged file leaves the game on the table; the player is told why nothing opened.
  if (r == records::OpenResult::Damaged)
    prompts_.Warning(tr("Cannot open saved game %1: the file is damaged.").arg(file).toStdString());
  LayoutTable();
  RefreshStatusBar();
  RefreshMenuState();
  return r == records::OpenResult::Opened;
}

bool TMain_F::SaveGameTo(const QString& file) {
  const std::filesystem::path path = records::WithSavedGameExtension(file.toStdString());
  GameSession& s = *session_;
  if (!records::SaveGame(path, s.board, s.GameType, s.SavedRandSeed, false, clock_.Now())) {
    prompts_.Warning(tr("Cannot save the game to %1").arg(Q(path.string())).toStdString());
    return false;
  }
  session_->FileToSave = path.string();
  return true;
}

void TMain_F::SaveGameCommand(bool saveAs) {
  GameSession& s = *session_;
  const std::string name = GameName(s.GameType, &customs_).value_or("Game");
  const records::SaveDialogPlan plan =
      records::PlanSave(saveAs ? records::SaveCommand::SaveAs : records::SaveCommand::SaveGame, s.FileToSave,
                        paths_.DataFolder.toStdString(), name, s.SavedRandSeed);
  if (!plan.ShowDialog) {
    SaveGameTo(QString::fromStdString(plan.PresetFile.string()));
    return;
  }
  QDir().mkpath(QString::fromStdString(plan.Folder.string()));
  const QString start = QString::fromStdString((plan.Folder / plan.PresetFile.filename()).string());
  const QString file =
      QFileDialog::getSaveFileName(this, saveAs ? tr("Save As") : tr("Save Game"), start, SavedGamesFilter());
  if (!file.isEmpty()) SaveGameTo(file);
}

// ---- Custom games and failed writes -------------------------------------------------------------

void TMain_F::CustomGameAdded(int32_t type) {
  const TCustomGame* g = customs_.GetGamePointerByIndex(type - kFirstCustomGameType);
  if (g) customStats_.AddGame(g->GameName, players_, Today());
  const std::filesystem::path file = paths_.Data(kCustomGamesFileName).toStdString();
  if (!customs_.SaveGamesToFile(file)) WriteFailed(file);
}

void TMain_F::RemoveSequencesWith(int32_t type) { sequenceManager_->RemoveSequenceesByGameType(type); }

void TMain_F::CustomGameRemoved(int32_t type, const std::string& name) {
  customStats_.RemoveGame(name);
  log_->RemoveCustomGameAndReindex(type);
  const std::filesystem::path file = paths_.Data(kCustomGamesFileName).toStdString();
  if (!customs_.SaveGamesToFile(file)) WriteFailed(file);
}

void TMain_F::WriteFailed(const std::filesystem::path& file) {
  if (closing_) return;  // the close sequence reports what it could not write itself
  const std::string why = WriteRefusalText(file.string());
  if (!why.empty()) {
    prompts_.Warning(tr("Cannot write %1: %2.").arg(Q(file.string()), Q(why)).toStdString());
    return;
  }
  prompts_.Warning(tr("Cannot write %1: the file keeps what it held before.").arg(Q(file.string())).toStdString());
}

// ---- Statistics and logs ------------------------------------------------------------------------

StatViewContext TMain_F::GameStatContext() {
  StatViewContext c;
  c.source = gameStats_.get();
  c.settings = &settings_;
  c.ReadHistory = [this] {
    std::vector<records::HistoryRecord> out;
    for (const records::TLogRecord& r : log_->ReadAll()) out.push_back(records::HistoryOf(r));
    return out;
  };
  c.Today = clock_.Now();
  c.Session = settings_.Int("u");
  c.CollectStatistics = session_->CollectStatistics;
  c.CurrentKey = session_->GameType;
  c.Clear = [this](int player, const std::vector<int32_t>& keys, bool all, bool clearLog) {
    gameRecords_->ClearStatistics(player, keys, all, clearLog);
    gameRecords_->Report(gameRecords_->SaveStandardPlayerStat(), gameRecords_->NewestPlayFile);
    gameRecords_->Report(gameRecords_->SaveCustomStat(), gameRecords_->NewCustomStatFile);
  };
  c.OpenLog = [this](int player) { return ShowGameLog(player); };
  return c;
}

StatViewContext TMain_F::SequenceStatContext(records::SequenceStatSource& source) {
  StatViewContext c = GameStatContext();
  records::TSequenceManager& m = *sequenceManager_;
  c.source = &source;
  c.ReadHistory = [this] {
    std::vector<records::HistoryRecord> out;
    for (const records::TSequenceLogRec& r : sequenceLog_->ReadSequenceLogRecList())
      out.push_back(records::HistoryOf(r));
    return out;
  };
  c.CurrentKey = m.isActive && m.CurrentSequence() ? m.CurrentSequence()->id : -1;
  c.Clear = [this, &m](int player, const std::vector<int32_t>& keys, bool all, bool clearLog) {
    std::vector<uint16_t> ids;
    for (const auto& seq : m.SequencesList())
      if (all || std::find(keys.begin(), keys.end(), seq->id) != keys.end()) ids.push_back(seq->id);
    const std::string name = players_.Name(player);
    m.RemoveSequenceListFromSequenceStat(ids, &name);
    if (clearLog) sequenceLog_->RemoveSequenceListFromSequenceLog(ids, &name);
  };
  c.OpenLog = [this](int player) {
    ShowSequenceLog(player);
    return false;
  };
  return c;
}

void TMain_F::ShowDetailedStatistics() {
  TdlgDetailedStatistics dialog(GameStatContext(), session_->GameType, this);
  dialog.exec();
}

void TMain_F::ClearStatistics() {
  TCStatF dialog(GameStatContext(), session_->GameType, this);
  dialog.exec();
}

// ---- Game sequences -------------------------------------------------------------------------------

int TMain_F::LastSelectedSequenceID() const { return settings_.Int("SequenceID"); }

void TMain_F::ManageSequences() {
  if (closing_) return;
  records::TSequenceManager& m = *sequenceManager_;
  ManageSequencesContext c;
  c.manager = &m;
  for (int i = 0; i < players_.Count(); ++i) c.players.push_back(players_.Name(i));
  c.currentPlayer = players_.Player_Index;
  c.lastSelectedId = LastSelectedSequenceID();
  std::vector<std::string> games;
  for (int32_t t = 0; t < kStandardGameCount; ++t)
    if (const auto name = StandardGameName(t)) games.emplace_back(*name);
  for (int i = 0; i < customs_.Count(); ++i) games.push_back(customs_.Games[static_cast<std::size_t>(i)].GameName);
  c.allGames = SequenceGameChoices(games, *sequenceGames_);
  c.Undealable = [this](const records::TSequenceRec& seq) { return UndealableGames(seq, *sequenceGames_); };
  c.OpenStatistics = [this] { ShowSequenceStatistics(); };
  c.OpenLog = [this] { ShowSequenceLog(); };
  TdlgManageSequences dialog(std::move(c), this);
  const bool play = dialog.exec() == QDialog::Accepted;
  records::TSequenceRec* chosen = dialog.Selected();
  if (!m.SaveCustomSequences()) WriteFailed(m.CustomSequencesFile);
  if (chosen) settings_.SetInt("SequenceID", chosen->id);
  if (play && chosen) StartSequence(chosen, dialog.Player());
}

void TMain_F::StartSequence(records::TSequenceRec* sequence, int player) {
  // A sequence with games that cannot be dealt here is shown, never played.
  if (!sequence || !UndealableGames(*sequence, *sequenceGames_).empty()) return;
  records::TSequenceManager& m = *sequenceManager_;
  GameSession& s = *session_;
  if (m.isActive) {
    // The run's next game is about to be dealt: nothing to start.
    if (m.JustStarted) return;
    if (sequencePrompts_->Ask(false) != records::UnfinishedSequenceChoice::ExitSequence) return;
    // The run ends as lost with the game on the table, which is not counted a second time.
    s.board.SetGameStarted(0);
    m.isTerminated = true;
    m.FillUnplayedCurrentSequenceGameRecList();
    records_->AddLostRecordToStatistics(m.GetCurrentGameType(), s.SavedRandSeed);
    ShowSequenceState(false);
    m.isActive = false;
  } else if (player >= 0 && player < players_.Count() && player != players_.Player_Index) {
    // Manage Sequences is the one place where the player changes.
    players_.Player_Index = player;
    RefreshStatusBar();
  }
  m.StartSequence(sequence);
  NewGame();
}

void TMain_F::ShowSequenceState(bool currentState) {
  records::TSequenceManager& m = *sequenceManager_;
  const TBoard& b = session_->board;
  std::optional<records::TSequenceGameRec> inProgress;
  if (currentState && m.isActive) {
    // A game without a score shows none.
    const int32_t score = b.Score() == kNoScore ? 0 : b.Score();
    inProgress = sequenceLog_->GetCurrentGameState(static_cast<int32_t>(session_->SavedRandSeed), score, b.LogMoves);
  }
  TdlgSequenceState dialog(records::BuildSequenceStateView(m, currentState, inProgress, ui::SystemCurrencySign()),
                           this);
  dialog.exec();
}

void TMain_F::ShowSequenceStatistics() {
  session_->SavedGameType = session_->GameType;
  records::SequenceStatSource source(*sequenceManager_);
  TStatForm dialog(SequenceStatContext(source), this);
  dialog.exec();
}

void TMain_F::ShowSequenceLog(int player) {
  session_->SavedGameType = session_->GameType;
  records::SequenceStatSource source(*sequenceManager_);
  LogViewContext c;
  c.stats = SequenceStatContext(source);
  c.ReadLog = [this] {
    std::vector<records::LogViewRow> rows;
    for (const records::TSequenceLogRec& r : sequenceLog_->ReadSequenceLogRecList())
      rows.push_back(records::LogRowOf(r, rows.size()));
    return rows;
  };
  c.LogFilter = &logFilter_;
  TdlgSequenceLog dialog(std::move(c), this);
  if (player >= 0) dialog.playerBox()->setCurrentIndex(player);
  dialog.exec();
}

bool TMain_F::ShowGameLog(int player) {
  LogViewContext c;
  c.stats = GameStatContext();
  c.ReadLog = [this] {
    std::vector<records::LogViewRow> rows;
    for (const records::TLogRecord& r : log_->ReadAll())
      rows.push_back(records::LogRowOf(r, rows.size(), GameName(r.snumber, &customs_).value_or("")));
    return rows;
  };
  c.LogFilter = &logFilter_;
  TdlgGameLog dialog(
      std::move(c),
      [this](std::size_t n, const std::string& comment) { log_->ChangeComment(static_cast<int64_t>(n), comment); },
      this);
  dialog.playerBox()->setCurrentIndex(player);
  if (dialog.exec() != TdlgGameLog::kReplayResult) return false;
  session_->ReplayLoggedGame(dialog.Replay().Key, dialog.Replay().Deal);
  return true;
}

void TMain_F::ShowSequenceHiScores() {
  records::SequenceStatSource source(*sequenceManager_);
  THiscoreForm dialog(SequenceStatContext(source), LastSelectedSequenceID(), this);
  dialog.exec();
}

void TMain_F::ShowSequenceScoreHistory() {
  records::SequenceStatSource source(*sequenceManager_);
  TdgGraph dialog(SequenceStatContext(source), LastSelectedSequenceID(), this);
  dialog.exec();
}

}  // namespace quillon
