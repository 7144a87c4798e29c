#include "records/log_views.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "i18n/text.h"
#include "io/binary_io.h"
#include "records/stat_views.h"

namespace quillon::records {

namespace {

bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

// -1, 0 or 1 as a sorts before, with or after b in ascending order.
int CompareBy(LogColumn column, const LogViewRow& a, const LogViewRow& b) {
  auto cmp = [](const auto& x, const auto& y) { return x < y ? -1 : y < x ? 1 : 0; };
  switch (column) {
    case LogColumn::Deal:
      return cmp(a.Deal, b.Deal);
    case LogColumn::Name:
      return LessNoCase(a.Name, b.Name) ? -1 : LessNoCase(b.Name, a.Name) ? 1 : 0;
    case LogColumn::Status:
      return cmp(a.Won, b.Won);
    case LogColumn::Score:
      return cmp(a.Score, b.Score);
    case LogColumn::Moves:
      return cmp(a.Moves, b.Moves);
    case LogColumn::Started:
      return cmp(a.Started, b.Started);
    case LogColumn::Time:
      return cmp(a.PlayTime, b.PlayTime);
    case LogColumn::Comment:
      return LessNoCase(a.Comment, b.Comment) ? -1 : LessNoCase(b.Comment, a.Comment) ? 1 : 0;
  }
  return 0;
}

}  // namespace

LogViewRow LogRowOf(const TLogRecord& r, std::size_t index, std::string name) {
  LogViewRow row;
  row.Index = index;
  row.Key = r.snumber;
  row.Deal = static_cast<uint32_t>(r.gnumber);
  row.Name = std::move(name);
  row.Won = r.status == 1;
  row.Score = r.score;
  row.Moves = r.moves;
  row.Started = r.started_time;
  row.PlayTime = r.play_time;
  row.Session = r.CurrentSession;
  row.Player = r.Player;
  row.Comment = r.Comment;
  return row;
}

LogViewRow LogRowOf(const TSequenceLogRec& r, std::size_t index) {
  LogViewRow row;
  row.Index = index;
  row.Key = r.sequenceID;
  row.Deal = static_cast<uint32_t>(r.sgNumber);
  row.Name = r.SequenceName;
  row.Won = r.status;
  row.Score = r.TotalScore;
  row.Moves = r.TotalMoves;
  row.Started = r.SequencePlayStarted;
  row.PlayTime = r.SequencePlayTime;
  row.Session = r.CurrentSession;
  row.Player = r.player;
  return row;
}

bool LogRowShown(LogFilter filter, const LogViewRow& row, double today, int32_t session) {
  switch (filter) {
    case LogFilter::All:
      return true;
    case LogFilter::Today:
      return std::floor(row.Started + row.PlayTime) == std::floor(today);
    case LogFilter::CurrentSession:
      return row.Session == session;
    case LogFilter::Lost:
      return !row.Won;
    case LogFilter::Won:
      return row.Won;
  }
  return true;
}

std::vector<LogViewRow> FilterLogRows(const std::vector<LogViewRow>& log, const std::string& player, LogFilter filter,
                                      double today, int32_t session) {
  const std::string name = CutToAnsi(player, 20);
  std::vector<LogViewRow> out;
  for (auto it = log.rbegin(); it != log.rend(); ++it)
    if (it->Player == name && LogRowShown(filter, *it, today, session)) out.push_back(*it);
  return out;
}

void SortLogRows(std::vector<LogViewRow>& rows, LogColumn column, bool ascending) {
  std::stable_sort(rows.begin(), rows.end(), [column, ascending](const LogViewRow& a, const LogViewRow& b) {
    const int c = CompareBy(column, a, b);
    return ascending ? c < 0 : c > 0;
  });
}

std::vector<std::string> LogRowCells(const LogViewRow& row, const std::string& currency, const std::string& started,
                                     int columns) {
  std::vector<std::string> cells = {std::to_string(row.Deal),
                                    row.Name,
                                    row.Won ? QUILLON_TR("Records", "Won") : QUILLON_TR("Records", "Lost"),
                                    currency + std::to_string(row.Score),
                                    std::to_string(row.Moves),
                                    started,
                                    ClockText(row.PlayTime),
                                    row.Comment};
  cells.resize(static_cast<std::size_t>(std::clamp(columns, 0, kLogColumnCount)));
  return cells;
}

}  // namespace quillon::records
