#include "records/stat_views.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

#include "catalogue/catalogue.h"
#include "i18n/text.h"
#include "io/binary_io.h"

namespace quillon::records {

namespace {

std::string Format(const char* format, double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}

// A streak drawn below the axis: no streak is 0, never "-0" (the compiler may turn 0.0 - n into -n).
double Below(int n) { return n == 0 ? 0.0 : -static_cast<double>(n); }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The views' exchange sort: position i takes every later element that `before` puts ahead of it.
template <typename T, typename Before>
void ExchangeSort(std::vector<T>& v, Before before) {
  for (std::size_t i = 0; i < v.size(); ++i)
    for (std::size_t j = i + 1; j < v.size(); ++j)
      if (before(v[j], v[i])) std::swap(v[i], v[j]);
}

}  // namespace

// ---- Sources -----------------------------------------------------------------------------------------

std::vector<StatItem> StatViewGames(const CustomGameDirectory* customs) {
  std::vector<StatItem> items;
  for (int32_t t = 0; t < kStandardGameCount; ++t)
    if (IsListedGame(t)) items.push_back({t, std::string(*StandardGameName(t))});
  if (customs)
    for (int n = 0; n < customs->Count(); ++n)
      if (auto name = customs->GameName(n)) items.push_back({kFirstCustomGameType + n, *name});
  return items;
}

std::vector<std::string> GameStatSource::Players() const {
  std::vector<std::string> names;
  for (int i = 0; i < players_.Count(); ++i) names.push_back(players_.Name(i));
  return names;
}

ScopeCounts GameStatSource::Counts(int player, int32_t key, StatScope scope) const {
  if (player < 0 || player >= players_.Count()) return {};
  if (IsStandardGameType(key)) return CountsOf(players_.Record(player).statdata[static_cast<std::size_t>(key)], scope);
  if (!IsCustomGameType(key) || !customs_) return {};
  const auto name = customs_->GameName(key - kFirstCustomGameType);
  if (!name) return {};
  return CountsOf(customStats_.Get(*name, players_.Name(player), today_).Stat, scope);
}

std::optional<int> GameStatSource::WinOdds(int32_t key) const {
  if (!IsStandardGameType(key)) return std::nullopt;
  return GameInfo()[static_cast<std::size_t>(key)].WinOdds;
}

SequenceStatSource::SequenceStatSource(const TSequenceManager& manager) : manager_(manager) { Reload(); }

void SequenceStatSource::Reload() { stats_ = manager_.LoadSequenceStatList(); }

std::vector<std::string> SequenceStatSource::Players() const {
  std::vector<std::string> names;
  if (const TPlayerList* p = manager_.context.players)
    for (int i = 0; i < p->Count(); ++i) names.push_back(p->Name(i));
  return names;
}

int SequenceStatSource::CurrentPlayer() const {
  return manager_.context.players ? manager_.context.players->Player_Index : 0;
}

std::vector<StatItem> SequenceStatSource::Items() const {
  std::vector<StatItem> items;
  for (const auto& s : manager_.SequencesList()) items.push_back({s->id, s->name});
  return items;
}

ScopeCounts SequenceStatSource::Counts(int player, int32_t key, StatScope scope) const {
  const std::vector<std::string> names = Players();
  if (player < 0 || player >= static_cast<int>(names.size())) return {};
  for (const TSequenceStat& s : stats_)
    if (s.SequenceID == key && s.player == names[static_cast<std::size_t>(player)]) return CountsOf(s, scope);
  return {};
}

// ---- Texts -------------------------------------------------------------------------------------------

std::string CurrencySign(std::string_view systemSymbol) {
  // One character of any encoding (a UTF-8 sequence counts as one).
  std::size_t chars = 0;
  for (unsigned char c : systemSymbol)
    if ((c & 0xC0) != 0x80) ++chars;
  if (chars == 1 && systemSymbol != "?") return std::string(systemSymbol);
  return " ";
}

std::string ClockText(double days) {
  if (!(days > 0)) days = 0;
  const long long seconds = static_cast<long long>(std::floor(days * 86400.0 + 1e-6));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, (seconds / 60) % 60, seconds % 60);
  return buf;
}

std::string RatioText(double ratio) { return Format("%.1f", ratio) + "%"; }
std::string AverageText(double average) { return Format("%.2f", average); }
double Ratio(int part, int total) { return total == 0 ? 0.0 : part * 100.0 / total; }
double Average(int64_t sum, int total) { return total == 0 ? 0.0 : static_cast<double>(sum) / total; }
int RoundPercent(int part, int total) {
  return total == 0 ? 0 : static_cast<int>(std::nearbyint(part * 100.0 / total));
}

// ---- Statistics window -------------------------------------------------------------------------------

bool StatRowShown(StatShow show, const StatRow& row) {
  switch (show) {
    case StatShow::All: return true;
    case StatShow::Played: return row.Total > 0 || row.BestTime != 0;
    case StatShow::NotPlayed: return row.Total == 0 && row.BestTime == 0;
    case StatShow::Won: return row.Won > 0;
    case StatShow::NotWon: return row.Won == 0 && row.Total > 0;
  }
  return true;
}

std::vector<StatRow> BuildStatRows(const StatSource& source, int player, StatScope scope, StatShow show) {
  std::vector<StatRow> rows;
  for (const StatItem& item : source.Items()) {
    const ScopeCounts c = source.Counts(player, item.Key, scope);
    StatRow r;
    r.Key = item.Key;
    r.Name = item.Name;
    r.Total = c.total();
    r.Won = c.won;
    r.Lost = c.lost;
    r.Ratio = Ratio(c.won, r.Total);
    r.Score = c.score;
    r.Average = Average(c.score, r.Total);
    r.BestTime = c.bestTime;
    if (StatRowShown(show, r)) rows.push_back(std::move(r));
  }
  return rows;
}

StatTotals ComputeStatTotals(const std::vector<StatRow>& rows) {
  StatTotals t;
  t.Rows = static_cast<int>(rows.size());
  for (const StatRow& r : rows) {
    t.Total += r.Total;
    t.Won += r.Won;
    t.Lost += r.Lost;
    t.Score += r.Score;
    if (r.BestTime > 0.0000000001 && (!t.BestTime || r.BestTime < *t.BestTime)) t.BestTime = r.BestTime;
  }
  t.Ratio = Ratio(t.Won, t.Total);
  t.Average = Average(t.Score, t.Total);
  return t;
}

void SortStatRows(std::vector<StatRow>& rows, StatColumn column, bool ascending) {
  auto less = [column](const StatRow& a, const StatRow& b) {
    switch (column) {
      case StatColumn::Game: return Lower(a.Name) < Lower(b.Name);
      case StatColumn::BestTime: {
        const std::string x = a.BestTime > 0 ? ClockText(a.BestTime) : std::string();
        const std::string y = b.BestTime > 0 ? ClockText(b.BestTime) : std::string();
        return x < y;
      }
      case StatColumn::Total: return a.Total < b.Total;
      case StatColumn::Won: return a.Won < b.Won;
      case StatColumn::Lost: return a.Lost < b.Lost;
      case StatColumn::Ratio: return a.Ratio < b.Ratio;
      case StatColumn::Score: return a.Score < b.Score;
      case StatColumn::Average: return a.Average < b.Average;
    }
    return false;
  };
  if (ascending)
    ExchangeSort(rows, less);
  else
    ExchangeSort(rows, [&less](const StatRow& a, const StatRow& b) { return less(b, a); });
}

bool ColumnDirections::Next(int column) {
  if (column < 0 || column >= static_cast<int>(next_.size())) return true;
  const bool ascending = next_[static_cast<std::size_t>(column)];
  next_[static_cast<std::size_t>(column)] = !ascending;
  return ascending;
}

std::vector<std::string> StatRowCells(const StatRow& r, const std::string& currency) {
  return {r.Name,
          std::to_string(r.Total),
          std::to_string(r.Won),
          std::to_string(r.Lost),
          RatioText(r.Ratio),
          currency + std::to_string(r.Score),
          currency + AverageText(r.Average),
          r.BestTime > 0 ? ClockText(r.BestTime) : std::string()};
}

std::vector<std::string> StatTotalsCells(const StatTotals& t, const std::string& currency) {
  return {FillArgs(QUILLON_TR("Records", "Total: %1"), {std::to_string(t.Rows)}),
          std::to_string(t.Total),
          std::to_string(t.Won),
          std::to_string(t.Lost),
          RatioText(t.Ratio),
          currency + std::to_string(t.Score),
          currency + AverageText(t.Average),
          t.BestTime ? ClockText(*t.BestTime) : std::string()};
}

// ---- Win/loss bars and detailed statistics ---------------------------------------------------------

int ValueAxis::TickCount() const { return static_cast<int>(std::lround((Max - Min) / Step)) + 1; }

ValueAxis WholeNumberAxis(const std::vector<double>& values, int maxTicks) {
  double low = 0, high = 0;
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  if (high <= low) high = low + 1;  // nothing to show: one step above zero
  const int intervals = std::max(1, maxTicks - 1);
  // The smallest step of 1, 2 or 5 times a power of ten that spans the values in `intervals` steps
  // (each divides 100, so a percentage axis never passes 100).
  for (double power = 1;; power *= 10)
    for (double m : {1.0, 2.0, 5.0}) {
      const double step = m * power;
      const double from = std::floor(low / step) * step, to = std::ceil(high / step) * step;
      if ((to - from) / step <= intervals + 1e-9) return {from == 0 ? 0.0 : from, to, step};  // no "-0"
    }
}

std::vector<Bar> WinLossBars(const std::string& player, const ScopeCounts& scope, const ScopeCounts& allTime,
                             std::optional<int> winOdds) {
  std::vector<Bar> bars;
  if (scope.won != 0) {
    // The bar carries the value its label shows (66.7, not 66.6667).
    const double value = std::nearbyint(Ratio(scope.won, allTime.total()) * 10) / 10;
    bars.push_back({player + Format(" - %3.1f", value) + "%", value});
  }
  if (winOdds)
    bars.push_back({FillArgs(QUILLON_TR("Records", "Odds of Winning - %1%"), {std::to_string(*winOdds)}),
                    static_cast<double>(*winOdds)});
  return bars;
}

DetailedStatistics ComputeDetailedStatistics(const std::string& player, const ScopeCounts& c,
                                             const ScopeCounts& allTime, std::optional<int> winOdds) {
  DetailedStatistics d;
  d.Total = std::to_string(c.total());
  d.Won = std::to_string(c.won);
  d.Lost = std::to_string(c.lost);
  d.WinRatio = RatioText(Ratio(c.won, c.total()));
  if (winOdds) d.AverageOdds = std::to_string(*winOdds) + "%";
  d.BestTime = c.bestTime > 0 ? ClockText(c.bestTime) : std::string();
  d.Score = std::to_string(c.score);
  d.AverageScore = AverageText(Average(c.score, c.total()));
  d.MaxWinningStreak = std::to_string(c.maxWonStreak);
  d.MaxLosingStreak = std::to_string(c.maxLostStreak);
  const bool winning = c.streakStatus == 1;
  d.Current = winning ? TrCount("Records", QUILLON_TEXT("Records", "%1 win"), QUILLON_TEXT("Records", "%1 wins"),
                                c.currentStreak)
                      : TrCount("Records", QUILLON_TEXT("Records", "%1 loss"), QUILLON_TEXT("Records", "%1 losses"),
                                c.currentStreak);
  auto moves = [](int64_t n) { return n < 1 ? std::string("-") : std::to_string(n); };
  d.FewestMoves = moves(c.minWinMoves);
  d.MostMoves = moves(c.maxWinMoves);
  d.AverageMoves = moves(c.won == 0 ? 0 : c.totalWinMoves / c.won);
  d.WinRatioBars = WinLossBars(player, c, allTime, winOdds);
  d.StreakBars = {
      Bar{QUILLON_TR("Records", "Lost:") + std::to_string(c.maxLostStreak), Below(c.maxLostStreak)},
      Bar{QUILLON_TR("Records", "Current:") + std::to_string(c.currentStreak),
          winning ? static_cast<double>(c.currentStreak) : Below(c.currentStreak)},
      Bar{QUILLON_TR("Records", "Won:") + std::to_string(c.maxWonStreak), static_cast<double>(c.maxWonStreak)}};
  return d;
}

// ---- Hi-scores -------------------------------------------------------------------------------------

std::vector<HiScoreCandidate> HiScoreCandidates(const StatSource& source, int32_t key, StatScope scope) {
  std::vector<HiScoreCandidate> out;
  const std::vector<std::string> players = source.Players();
  for (int p = 0; p < static_cast<int>(players.size()); ++p) {
    const ScopeCounts c = source.Counts(p, key, scope);
    if (c.total() > 0) out.push_back({players[static_cast<std::size_t>(p)], c});
  }
  return out;
}

std::string HiScoreKindTitle(HiScoreKind kind) {
  switch (kind) {
    case HiScoreKind::BestTime: return QUILLON_TR("Records", "Best Time");
    case HiScoreKind::TotalScore: return QUILLON_TR("Records", "Total Score");
    case HiScoreKind::AverageScore: return QUILLON_TR("Records", "Average Score");
    case HiScoreKind::WinRatio: return QUILLON_TR("Records", "Win Ratio");
    case HiScoreKind::LongestStreak: return QUILLON_TR("Records", "Longest Winning Streak");
    case HiScoreKind::FewestMoves: return QUILLON_TR("Records", "The smallest number of winning moves");
  }
  return {};
}

std::vector<HiScoreEntry> RankHiScores(const std::vector<HiScoreCandidate>& candidates, HiScoreKind kind,
                                       const std::string& currency) {
  std::vector<HiScoreEntry> all;
  for (const HiScoreCandidate& c : candidates) {
    HiScoreEntry e;
    e.Player = c.Player;
    switch (kind) {
      case HiScoreKind::BestTime:
        e.Value = c.Counts.bestTime;
        e.Text = c.Counts.bestTime > 0 ? ClockText(c.Counts.bestTime) + "  " : std::string(kNoBestTime);
        break;
      case HiScoreKind::TotalScore:
        e.Value = c.Counts.score;
        e.Text = currency + std::to_string(c.Counts.score);
        break;
      case HiScoreKind::AverageScore:
        e.Value = std::round(Average(c.Counts.score, c.Counts.total()) * 100) / 100;
        e.Text = currency + AverageText(e.Value);
        break;
      case HiScoreKind::WinRatio:
        e.Value = std::round(Ratio(c.Counts.won, c.Counts.total()) * 10) / 10;
        e.Text = RatioText(e.Value);
        break;
      case HiScoreKind::LongestStreak:
        e.Value = c.Counts.maxWonStreak;
        e.Text = std::to_string(c.Counts.maxWonStreak);
        break;
      case HiScoreKind::FewestMoves:
        e.Value = c.Counts.minWinMoves;
        e.Text = std::to_string(c.Counts.minWinMoves);
        break;
    }
    all.push_back(std::move(e));
  }
  if (kind == HiScoreKind::BestTime) {
    ExchangeSort(all, [](const HiScoreEntry& a, const HiScoreEntry& b) { return a.Text < b.Text; });
  } else if (kind == HiScoreKind::FewestMoves) {
    // The smallest stored minimum ranks first; a player without a winning game yet (0) ranks last.
    auto key = [](const HiScoreEntry& e) { return e.Value < 1 ? INFINITY : e.Value; };
    ExchangeSort(all, [&key](const HiScoreEntry& a, const HiScoreEntry& b) { return key(a) < key(b); });
  } else {
    ExchangeSort(all, [](const HiScoreEntry& a, const HiScoreEntry& b) { return a.Value < b.Value; });
    std::reverse(all.begin(), all.end());
  }
  if (all.size() > static_cast<std::size_t>(kHiScoreRows)) all.resize(kHiScoreRows);
  for (std::size_t i = 0; i < all.size(); ++i) {
    all[i].Rank = static_cast<int>(i) + 1;
    if (all[i].Text == kNoBestTime) all[i].Text.clear();
  }
  return all;
}

// ---- Score history ------------------------------------------------------------------------------------

HistoryRecord HistoryOf(const TLogRecord& r) {
  return {r.snumber,      r.Player,    r.score, r.status == 1,   static_cast<uint32_t>(r.gnumber),
          r.started_time, r.play_time, r.moves, r.CurrentSession};
}

HistoryRecord HistoryOf(const TSequenceLogRec& r) {
  return {r.sequenceID,          r.player,           r.TotalScore, r.status,        static_cast<uint32_t>(r.sgNumber),
          r.SequencePlayStarted, r.SequencePlayTime, r.TotalMoves, r.CurrentSession};
}

int HistoryAmountOf(std::string_view text) {
  int n = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty() || n < 0) return kHistoryLimit;
  return n;
}

std::vector<HistoryRecord> FilterHistory(const std::vector<HistoryRecord>& log, int32_t key, const std::string& player,
                                         HistoryFilter filter, int amount, double today, int32_t session) {
  const std::string name = CutToAnsi(player, 20);
  const double day = std::floor(today);
  std::vector<HistoryRecord> out;
  for (const HistoryRecord& r : log) {
    if (r.Key != key || r.Player != name) continue;
    const double ended = std::trunc(r.Started + r.PlayTime);
    bool keep = true;
    switch (filter) {
      case HistoryFilter::Today: keep = ended == day; break;
      case HistoryFilter::Last30Days: keep = day - ended <= 30; break;
      case HistoryFilter::Last7Days: keep = day - ended <= 7; break;
      case HistoryFilter::CurrentSession: keep = r.Session == session; break;
      case HistoryFilter::All:
      case HistoryFilter::LastGames: break;
    }
    if (keep) out.push_back(r);
  }
  const std::size_t limit =
      static_cast<std::size_t>(filter == HistoryFilter::LastGames ? std::max(amount, 0) : kHistoryLimit);
  if (out.size() > limit) out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(limit));
  return out;
}

std::array<double, 3> QuadraticTrend(const std::vector<double>& y) {
  const std::size_t n = y.size();
  if (n == 0) return {};
  const int degree = static_cast<int>(std::min<std::size_t>(2, n - 1));
  const int m = degree + 1;
  // Normal equations sum(x^(j+k)) c_k = sum(x^j y), solved by Gaussian elimination with pivoting.
  long double a[3][4] = {};
  for (std::size_t i = 0; i < n; ++i) {
    const long double x = static_cast<long double>(i + 1);
    long double pow[5] = {1, x, x * x, x * x * x, x * x * x * x};
    for (int j = 0; j < m; ++j) {
      for (int k = 0; k < m; ++k) a[j][k] += pow[j + k];
      a[j][3] += pow[j] * y[i];
    }
  }
  for (int col = 0; col < m; ++col) {
    int pivot = col;
    for (int r = col + 1; r < m; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    std::swap(a[col], a[pivot]);
    for (int r = 0; r < m; ++r) {
      if (r == col || a[col][col] == 0) continue;
      const long double f = a[r][col] / a[col][col];
      for (int k = col; k < 4; ++k) a[r][k] -= f * a[col][k];
    }
  }
  std::array<double, 3> c{};
  for (int j = 0; j < m; ++j)
    c[static_cast<std::size_t>(j)] = a[j][j] == 0 ? 0.0 : static_cast<double>(a[j][3] / a[j][j]);
  return c;
}

HistorySeries ComputeHistorySeries(const std::vector<HistoryRecord>& records) {
  HistorySeries s;
  int64_t sum = 0;
  for (const HistoryRecord& r : records) {
    s.Scores.push_back(r.Score);
    sum += r.Score;
  }
  if (records.empty()) return s;
  s.AverageValue = sum / static_cast<int64_t>(records.size());
  if (records.size() >= 2) {
    const bool allEqual = std::all_of(s.Scores.begin(), s.Scores.end(), [&](double v) { return v == s.Scores[0]; });
    if (allEqual) {
      s.TrendCoefficients = {s.Scores[0], 0, 0};
      s.Trend = s.Scores;
    } else {
      s.TrendCoefficients = QuadraticTrend(s.Scores);
      for (std::size_t i = 1; i <= s.Scores.size(); ++i) {
        const double x = static_cast<double>(i);
        s.Trend.push_back(s.TrendCoefficients[0] + s.TrendCoefficients[1] * x + s.TrendCoefficients[2] * x * x);
      }
    }
  }
  if (s.Scores.size() >= 3) {
    s.AxisAutomatic = false;
    s.AxisMin = *std::min_element(s.Scores.begin(), s.Scores.end()) - 5;
    s.AxisMax = *std::max_element(s.Scores.begin(), s.Scores.end()) + 10;
  }
  return s;
}

std::string HistoryPointText(const HistoryRecord& r, const std::string& startedText) {
  return FillArgs(QUILLON_TR("Records", "Status: %1   Shuffle: %2   Score: %3   Started: %4   Time: %5   Moves: %6"),
                  {r.Won ? QUILLON_TR("Records", "Won") : QUILLON_TR("Records", "Lost"), std::to_string(r.Deal),
                   std::to_string(r.Score), startedText, ClockText(r.PlayTime), std::to_string(r.Moves)});
}

// ---- Win summary --------------------------------------------------------------------------------------

WinSummaryBests ComputeWinSummaryBests(const std::vector<ScopeCounts>& allPlayers) {
  WinSummaryBests b;
  for (const ScopeCounts& c : allPlayers) {
    if (c.bestTime > 0 && c.bestTime < b.BestTime) b.BestTime = c.bestTime;
    if (c.won > 0) b.BestWinPercent = std::max(b.BestWinPercent, RoundPercent(c.won, c.total()));
    b.LongestStreak = std::max(b.LongestStreak, c.maxWonStreak);
  }
  return b;
}

WinSummary ComputeWinSummary(double gameTime, const WinSummaryBests& before, const ScopeCounts& after,
                             double playerBestTime, bool statisticsEnabled) {
  static const std::string kNoTime = " ##:##:##";
  WinSummary w;
  w.StatisticsEnabled = statisticsEnabled;
  w.YourTime = " " + ClockText(gameTime);
  w.YourBestTime = playerBestTime == 0 ? kNoTime : " " + ClockText(playerBestTime);
  w.BestTime = before.BestTime > 99.98 ? kNoTime : " " + ClockText(before.BestTime);
  const int total = after.total();
  const int pct = RoundPercent(after.won, total);
  w.Won = " " + std::to_string(after.won);
  w.Lost = " " + std::to_string(after.lost);
  if (total > 0) {
    w.Won += "  (" + std::to_string(pct) + "%)";
    w.Lost += "  (" + std::to_string(100 - pct) + "%)";
  }
  w.Total = " " + std::to_string(total);
  w.BestWinRatio = " " + std::to_string(before.BestWinPercent) + "%";
  w.WinningStreak = " " + std::to_string(after.currentStreak);
  w.YourLongestStreak = " " + std::to_string(after.maxWonStreak);
  w.LongestStreak = " " + std::to_string(before.LongestStreak);
  if (!statisticsEnabled) return w;
  const bool overallTime = gameTime < before.BestTime;
  if (gameTime < playerBestTime && !overallTime) w.Stars.push_back(QUILLON_TR("Records", "Your Best Time"));
  if (overallTime) w.Stars.push_back(QUILLON_TR("Records", "Best Time"));
  if (pct > before.BestWinPercent) w.Stars.push_back(QUILLON_TR("Records", "Best Win Ratio"));
  const bool overallStreak = after.currentStreak > before.LongestStreak;
  if (after.currentStreak > after.maxWonStreak && !overallStreak)
    w.Stars.push_back(QUILLON_TR("Records", "Your Longest Winning Streak"));
  if (overallStreak) w.Stars.push_back(QUILLON_TR("Records", "Longest Winning Streak"));
  return w;
}

// ---- The game selection's panel ---------------------------------------------------------------------------

int GameStatusImage(const Stat_Rec& stat) {
  if (stat.wins > 0) return 0;
  if (stat.looses > 0) return 1;
  return 2;
}

GameStatsPanel ShowGameStats(const Stat_Rec* stat, std::optional<int> winOdds) {
  GameStatsPanel p;
  if (!stat) return p;
  const int total = stat->wins + stat->looses;
  p.Won = std::to_string(stat->wins);
  p.Total = std::to_string(total);
  if (stat->wins != 0 && total != 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "   %4.1f", stat->wins * 100.0 / total);
    p.WinRatio = std::string(buf) + "%";
  } else {
    p.WinRatio = " 0%";
  }
  p.AverageShown = winOdds.has_value();
  if (winOdds) p.Average = std::to_string(*winOdds) + "%";
  return p;
}

}  // namespace quillon::records
