#include "records/game_records.h"

#include "catalogue/catalogue.h"
#include "io/binary_io.h"
#include "records/stat_counters.h"

namespace quillon::records {

TGameRecords::TGameRecords(TPlayerList& players_, TCustomStatList& customStats_, TLogManager& log_,
                           std::filesystem::path statFile, std::filesystem::path customStatFile,
                           const CustomGameDirectory* customs_, RecordsHost* host_)
    : players(players_),
      customStats(customStats_),
      log(log_),
      NewestPlayFile(std::move(statFile)),
      NewCustomStatFile(std::move(customStatFile)),
      customs(customs_),
      host(host_) {}

Stat_Rec* TGameRecords::Entry(int32_t gameType, int player) {
  if (player < 0 || player >= players.Count()) return nullptr;
  if (gameType >= 0 && static_cast<std::size_t>(gameType) < Stat_type::kGameEntries)
    return &players.Record(player).statdata[static_cast<std::size_t>(gameType)];
  if (IsCustomGameType(gameType) && customs) {
    const int index = gameType - kFirstCustomGameType;
    if (index >= customs->Count()) return nullptr;
    auto name = customs->GameName(index);
    if (!name) return nullptr;
    return &customStats.Get(*name, players.Name(player), today).Stat;
  }
  return nullptr;
}

void TGameRecords::Report(bool written, const std::filesystem::path& file) const {
  if (!written && host) host->WriteFailed(file);
}

bool TGameRecords::SaveStandardPlayerStat() {
  if (Terminated) return false;
  return records::SaveStandardPlayerStat(players, NewestPlayFile);
}

bool TGameRecords::SaveCustomStat() { return customStats.Save(NewCustomStatFile); }

TLogRecord TGameRecords::MakeLogRecord(const FinishedGame& game, bool won) const {
  TLogRecord r;
  r.gnumber = static_cast<int32_t>(game.DealNumber);
  r.snumber = game.GameType;
  r.status = won ? 1 : 0;
  r.score = game.Score == kNoScore ? 0 : game.Score;
  r.moves = game.Moves;
  r.started_time = game.StartTime;
  r.play_time = game.EndTime - game.StartTime;
  r.Player = players.Count() ? CutToAnsi(players.CurrentName(), 20) : std::string();
  r.CurrentSession = tolvar_runs;
  return r;
}

bool TGameRecords::AppendToLogs(const TLogRecord& record) {
  const bool logged = log.AddtoLog(record);
  if (sequences && sequences->isActive) sequences->RecordFinishedGame(record, Counts());
  // A restored game whose record could not be written (a full disk) keeps its files: the game is
  // then still there at the next start rather than nowhere.
  if (logged) GameRecorded();
  return logged;
}

void TGameRecords::GameRecorded() {
  for (const auto& file : RestoredGameFiles) RemoveFile(file);
  RestoredGameFiles.clear();
}

void TGameRecords::RecordWonGame(const FinishedGame& game) {
  if (Counts()) {
    if (Stat_Rec* e = Entry(game.GameType, players.Player_Index)) {
      Stat_Rec& s = *e;
      ++s.wins, ++s.today_wins, ++s.Session_wins;
      s.TotalWinMoves = WrapAdd(s.TotalWinMoves, game.Moves);
      s.SessionTotalWinMoves = WrapAdd(s.SessionTotalWinMoves, game.Moves);
      s.TodayTotalWinMoves = WrapAdd(s.TodayTotalWinMoves, game.Moves);
      for (uint16_t* m : {&s.MinWinMoves, &s.TodayMinWinMoves, &s.SessionMinWinMoves})
        if (*m == 0 || *m > game.Moves) *m = static_cast<uint16_t>(game.Moves);
      for (uint16_t* m : {&s.MaxWinMoves, &s.TodayMaxWinMoves, &s.SessionMaxWinMoves})
        if (*m < game.Moves) *m = static_cast<uint16_t>(game.Moves);
      WinStreak(s.CurrentStreak, s.StreakStatus);
      WinStreak(s.TodayCurrentStreak, s.TodayStreakStatus);
      WinStreak(s.SessionCurrentStreak, s.SessionStreakStatus);
      if (host) host->RefreshGameStatusMark(game.GameType);
      if (IsCustomGameType(game.GameType)) {
        if (host) host->SaveCustomGames();
        Report(SaveCustomStat(), NewCustomStatFile);
      } else {
        Report(SaveStandardPlayerStat(), NewestPlayFile);
      }
      // The score reaches the file with the next write.
      if (game.Score != kNoScore) {
        s.Score = WrapAdd(s.Score, game.Score);
        s.Today_Score = WrapAdd(s.Today_Score, game.Score);
        s.Session_Score = WrapAdd(s.Session_Score, game.Score);
      }
    }
  }
  Report(AppendToLogs(MakeLogRecord(game, true)), log.LogFile);
}

void TGameRecords::ApplyWinSummary(int32_t gameType, double startTime, double endTime) {
  Stat_Rec* e = Entry(gameType, players.Player_Index);
  if (!e) return;
  const double t = AddHoursWhileNegative(endTime - startTime);
  for (double* b : {&e->BestTime, &e->TodayBestTime, &e->SessionBestTime})
    if (*b == 0 || *b > t) *b = t;
  if (e->MaxWonStreak == 0 || e->MaxWonStreak < e->CurrentStreak) e->MaxWonStreak = e->CurrentStreak;
  if (e->TodayMaxWonStreak == 0 || e->TodayMaxWonStreak < e->TodayCurrentStreak)
    e->TodayMaxWonStreak = e->TodayCurrentStreak;
  if (e->SessionMaxWonStreak == 0 || e->SessionMaxWonStreak < e->SessionCurrentStreak)
    e->SessionMaxWonStreak = e->SessionCurrentStreak;
}

bool TGameRecords::AddLostRecordToStatistics(const FinishedGame& game) {
  if (Counts()) {
    if (Stat_Rec* e = Entry(game.GameType, players.Player_Index)) {
      Stat_Rec& s = *e;
      ++s.looses, ++s.Today_looses, ++s.Session_looses;
      LoseStreak(s.MaxLostStreak, s.CurrentStreak, s.StreakStatus);
      LoseStreak(s.TodayMaxLostStreak, s.TodayCurrentStreak, s.TodayStreakStatus);
      LoseStreak(s.SessionMaxLostStreak, s.SessionCurrentStreak, s.SessionStreakStatus);
      if (host) host->RefreshGameStatusMark(game.GameType);
      if (game.Score != kNoScore) {
        s.Score = WrapAdd(s.Score, game.Score);
        s.Today_Score = WrapAdd(s.Today_Score, game.Score);
        s.Session_Score = WrapAdd(s.Session_Score, game.Score);
      }
    }
  }
  // A restored game's loss was never written ahead: the file gets it before the auto-save that
  // would bring the game back is removed.
  if (!RestoredGameFiles.empty() && Counts() && game.GameType >= 0 && game.GameType < kFirstCustomGameType)
    Report(SaveStandardPlayerStat(), NewestPlayFile);
  const bool logged = AppendToLogs(MakeLogRecord(game, false));
  Report(logged, log.LogFile);
  return logged;
}

void TGameRecords::GameStarted(int32_t gameType) {
  if (gameType < 0 || gameType >= kFirstCustomGameType || !Counts()) return;
  Stat_Rec* e = Entry(gameType, players.Player_Index);
  if (!e) return;
  ++e->looses, ++e->Today_looses, ++e->Session_looses;
  Report(SaveStandardPlayerStat(), NewestPlayFile);
  --e->looses, --e->Today_looses, --e->Session_looses;
}

void TGameRecords::ClearStatistics(int player, const std::vector<int32_t>& gameTypes, bool allGames, bool clearLog) {
  if (player < 0 || player >= players.Count()) return;
  auto clear = [](Stat_Rec& s) {
    const double date = s.TodayDate;
    const auto reserved = s.reserved;
    s = Stat_Rec{};
    s.TodayDate = date;
    s.reserved = reserved;
  };
  std::vector<int32_t> types = gameTypes;
  if (allGames) {
    types.clear();
    for (std::size_t t = 0; t < Stat_type::kGameEntries; ++t) types.push_back(static_cast<int32_t>(t));
    if (customs)
      for (int n = 0; n < customs->Count(); ++n) types.push_back(kFirstCustomGameType + n);
  }
  for (int32_t t : types)
    if (Stat_Rec* e = Entry(t, player)) clear(*e);
  if (clearLog) {
    const std::string name = CutToAnsi(players.Name(player), 20);
    if (allGames) {
      log.ClearPlayerLog(name, -1);
    } else {
      for (int32_t t : gameTypes) log.ClearPlayerLog(name, t);
    }
  }
  if (host) host->RefreshGameList();
}

TGameRecords::SequenceDecision TGameRecords::NewGameInSequence(SequencePrompts& prompts, const FinishedGame& current,
                                                               bool started) {
  SequenceDecision d;
  if (!sequences || !sequences->isActive) return d;
  TSequenceManager& m = *sequences;
  if (m.JustStarted) {
    // The game on the table was not part of the run: it is recorded as an ordinary loss.
    if (started) {
      m.isActive = false;
      AddLostRecordToStatistics(current);
      m.isActive = true;
    }
    d.step = SequenceStep::DealSequenceGame;
    d.GameType = m.GetGameType();
  } else {
    switch (prompts.AskUnfinishedSequence()) {
      case UnfinishedSequenceChoice::ContinueCurrentGame:
        d.step = SequenceStep::Cancelled;
        d.GameType = m.GetCurrentGameType();
        return d;
      case UnfinishedSequenceChoice::ExitSequence:
        m.isTerminated = true;
        m.FillUnplayedCurrentSequenceGameRecList();
        AddLostRecordToStatistics(current);
        m.isActive = false;
        d.step = SequenceStep::SequenceEnded;
        d.GameType = current.GameType;
        return d;
      case UnfinishedSequenceChoice::PlayNextGame:
        AddLostRecordToStatistics(current);
        d.step = SequenceStep::DealSequenceGame;
        d.GameType = m.SetNextGameType();
        break;
    }
  }
  if (d.GameType == kNoGameType) {
    m.isActive = false;
    d.step = SequenceStep::SequenceOver;
    d.GameType = kFallbackGameType;
  }
  return d;
}

TGameRecords::AfterWin TGameRecords::AfterSequenceWin() {
  AfterWin a;
  if (!sequences) return a;
  if (sequences->CurrentGameIsLastInSequence()) {
    sequences->isActive = false;
    a.RunOver = true;
    return a;
  }
  a.NextGameType = sequences->SetNextGameType();
  sequences->JustStarted = true;
  if (a.NextGameType == -1) {
    sequences->isActive = false;
    a.RunOver = true;
  }
  return a;
}

}  // namespace quillon::records
