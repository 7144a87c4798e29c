#pragma once

// What the log views show: the game log's finished games and the sequence log's played sequences as
// rows of one shape, the "Filter log records" choices, the column sorting and the cells.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "records/game_log.h"
#include "records/sequences.h"

namespace quillon::records {

// A finished game (game log) or a played sequence (sequence log).
struct LogViewRow {
  std::size_t Index = 0;  // the game log's record number, or the run's position in the sequence log
  int32_t Key = 0;        // game type or sequence id
  uint32_t Deal = 0;      // the deal's shuffle number, or the run's first one
  std::string Name;       // the game's or the sequence's name
  bool Won = false;
  int32_t Score = 0;
  int32_t Moves = 0;
  double Started = 0;
  double PlayTime = 0;
  int32_t Session = 0;
  std::string Player;  // as stored: cut to 20 characters
  std::string Comment;
};

LogViewRow LogRowOf(const TLogRecord& r, std::size_t index, std::string name);
LogViewRow LogRowOf(const TSequenceLogRec& r, std::size_t index);

// "All records", "Today", "Current Session", "Lost games", "Won games".
enum class LogFilter { All = 0, Today, CurrentSession, Lost, Won };
inline constexpr int kLogFilterCount = 5;

// "Today" tests the day the game or run ended on.
bool LogRowShown(LogFilter filter, const LogViewRow& row, double today, int32_t session);
// The player's rows (`log` oldest first) that pass the filter, newest first. The player's name is
// compared as the log stores it (cut to 20 characters).
std::vector<LogViewRow> FilterLogRows(const std::vector<LogViewRow>& log, const std::string& player, LogFilter filter,
                                      double today, int32_t session);

// "Game #", the name ("Game" or "Game Sequence"), "Status", "Score", "Moves", "Started", "Time",
// "Comment" (the game log only).
enum class LogColumn { Deal = 0, Name, Status, Score, Moves, Started, Time, Comment };
inline constexpr int kLogColumnCount = 8;
// Names and comments compare without regard to case; "Status" puts lost before won; the others by
// value. Rows that compare equal keep their order.
void SortLogRows(std::vector<LogViewRow>& rows, LogColumn column, bool ascending);

// The cells of the first `columns` columns; `started` is the start as the system writes a date and time.
std::vector<std::string> LogRowCells(const LogViewRow& row, const std::string& currency, const std::string& started,
                                     int columns);

}  // namespace quillon::records
