/*
 * Turns the manager's current run into the text cells and rows of a SequenceStateView.
 * BuildSequenceStateView works on a copy of CurrentSequenceGameRecList, puts in the game on the
 * table when asked, and fills in unplayed penalties once the run is finished. It then formats one
 * GameCells row per record. A run in progress gets score totals, and a finished one gets a
 * headline plus Summary rows that read the current player's statistics and the best results of all
 * players.
 */
#include "records/sequence_views.h"

#include <algorithm>

#include "i18n/text.h"
#include "io/binary_io.h"
#include "records/stat_views.h"

namespace quillon::records {

namespace {

std::string TimeCell(double days) { return ClockText(days) + "  "; }

// kNoBestScore, the value GetBestTimeAndScoreForAllPlayers starts from, shows as dashes.
std::string BestScoreText(int32_t score) { return score == kNoBestScore ? "----" : std::to_string(score); }

std::array<std::string, 6> GameCells(std::size_t i, const std::string& name, const TSequenceGameRec& e,
                                     const SequenceGames* games, const std::string& currency) {
  // Only the number and name are filled at first; the other cells stay empty for a game the
  // catalogue does not know or one not played yet.
  std::array<std::string, 6> cells{std::to_string(i + 1), name};
  if (games && games->TypeOfName(name) < 0) return cells;
  if (e.score == kNotPlayedScore) return cells;
  // A game number of 0, as filled-in unplayed records get, leaves the cell empty.
  if (e.gnumber != 0) cells[2] = std::to_string(static_cast<uint32_t>(e.gnumber));
  // Status and time show only for a game with play time, so a filled-in unplayed game shows just
  // its penalty score.
  if (e.play_time > 0) {
    cells[3] = e.status == 1 ? QUILLON_TR("Records", "Won") : QUILLON_TR("Records", "Lost");
    cells[5] = ClockText(e.play_time);
  }
  cells[4] = currency + std::to_string(e.score);
  return cells;
}

std::vector<SequenceSummaryRow> Summary(const TSequenceManager& m, const TSequenceRec& seq,
                                        const std::vector<TSequenceGameRec>& list, bool allWon,
                                        const std::string& currency) {
  // The name is cut to 20 characters as in the game records, so the lookup finds the stored
  // record.
  const TSequenceStat st = m.LoadSequenceStat(seq, CutToAnsi(m.context.CurrentPlayer(), 20));
  const auto [bestTime, bestScore] = m.GetBestTimeAndScoreForAllPlayers(seq);
  const int total = st.wins + st.looses;
  std::string won = std::to_string(st.wins), lost = std::to_string(st.looses);
  if (total > 0) {
    // Lost takes the rest of 100 so the two always add up: if RoundPercent gives 33, lost shows
    // 67.
    const int p = RoundPercent(st.wins, total);
    won += "  (" + std::to_string(p) + "%)";
    lost += "  (" + std::to_string(100 - p) + "%)";
  }
  std::vector<SequenceSummaryRow> rows = {
      {QUILLON_TR("Records", "Played Sequences"), ""},
      {QUILLON_TR("Records", "Won:"), won},
      {QUILLON_TR("Records", "Lost:"), lost},
      {"", ""},
      {QUILLON_TR("Records", "Score"), ""},
      {QUILLON_TR("Records", "Your Score: "), currency + std::to_string(m.GetScoreForSequenceGameRecList(list))},
      {QUILLON_TR("Records", "Your Best Score:"), BestScoreText(st.HighestScore)},
      {QUILLON_TR("Records", "Best Score:"), BestScoreText(bestScore)},
  };
  if (allWon) {
    rows.push_back({"", ""});
    rows.push_back({QUILLON_TR("Records", "Time"), ""});
    rows.push_back({QUILLON_TR("Records", "Your Time:"), TimeCell(m.GetTimeForSequenceGameRecList(list))});
    // PrevBestTime is the best before this run, because ApplyWonRun copies BestTime there before
    // updating it.
    rows.push_back({QUILLON_TR("Records", "Your Best Time:"), TimeCell(st.PrevBestTime)});
    rows.push_back({QUILLON_TR("Records", "Best Time:"), TimeCell(bestTime)});
  }
  return rows;
}

}  // namespace

SequenceStateView BuildSequenceStateView(const TSequenceManager& m, bool currentState,
                                         const std::optional<TSequenceGameRec>& currentGame,
                                         const std::string& currency) {
  SequenceStateView v;
  const TSequenceRec* seq = m.CurrentSequence();
  v.Caption = QUILLON_TR("Records", "Current Sequence State: ") + (seq ? seq->name : std::string());
  v.Button = QUILLON_TR("Records", "OK");
  if (!seq) return v;
  std::vector<TSequenceGameRec> list = m.CurrentSequenceGameRecList;
  const auto current = static_cast<std::size_t>(m.CurrentGameIndex());
  // The game in progress replaces its slot only while the run is active and its index has a slot.
  if (currentState && m.isActive && currentGame && current < list.size()) list[current] = *currentGame;

  // Finished once the run is no longer active and either reached its last game or was terminated.
  v.Finished = !m.isActive && (m.CurrentGameIsLastInSequence() || m.isTerminated);
  const SequenceGames* games = m.context.games;
  if (v.Finished) {
    // Games the run never reached count their penalty, without status or time.
    for (TSequenceGameRec& e : list)
      if (e.score == kNotPlayedScore) {
        e.score = games ? UnplayedGameScore(e.snumber, *games) : 0;
        e.play_time = 0;
        e.status = 0;
      }
  }
  for (std::size_t i = 0; i < list.size(); ++i)
    v.Games.push_back(GameCells(i, i < seq->GamesList.size() ? seq->GamesList[i] : std::string(), list[i], games,
                                currency));

  if (!v.Finished) {
    v.YourScore = currency + std::to_string(m.GetScoreForSequenceGameRecList(list));
    v.MaximumScore = currency + std::to_string(m.MaxSequenceScore(*seq));
    // Next Game is offered only after a game ended in a run that goes on; asking for the current
    // state keeps OK.
    if (!currentState && !m.isTerminated) v.Button = QUILLON_TR("Records", "Next Game");
    return v;
  }
  // Checked on the filled-in copy, so any game not played makes AllWon false.
  v.AllWon = !list.empty() && std::all_of(list.begin(), list.end(), [](const TSequenceGameRec& e) { return e.status == 1; });
  v.Headline = v.AllWon ? QUILLON_TR("Records", "Congratulations: all games are won!")
                        : QUILLON_TR("Records", "Some games are lost");
  v.Summary = Summary(m, *seq, list, v.AllWon, currency);
  return v;
}

}  // namespace quillon::records
