#pragma once

// What the Current Sequence State dialog shows: the games grid of the run, the totals of a run in
// progress, and the headline and summary of a finished run. The dialog only lays these out.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "records/sequences.h"

namespace quillon::records {

// A label whose value is empty is a section title (drawn bold).
struct SequenceSummaryRow {
  std::string Label;
  std::string Value;
  bool Title() const { return Value.empty() && !Label.empty(); }
};

struct SequenceStateView {
  std::string Caption;
  // Cells "#", "Game", "Game #", "Status", "Score", "Time" of every game of the run.
  std::vector<std::array<std::string, 6>> Games;
  bool Finished = false;
  // A run in progress: the totals grid.
  std::string YourScore, MaximumScore;
  // A finished run.
  bool AllWon = false;
  std::string Headline;
  std::vector<SequenceSummaryRow> Summary;
  std::string Button;
};

inline constexpr int kNoBestScore = -10000;

// `currentState` is on when the player asked for the state of the run ("Current State..."): the game
// on the table then shows `currentGame`, the state of the game in progress. The summary of a finished
// run reads the current player's statistics, so it is built after the run was recorded.
SequenceStateView BuildSequenceStateView(const TSequenceManager& manager, bool currentState,
                                         const std::optional<TSequenceGameRec>& currentGame,
                                         const std::string& currency);

}  // namespace quillon::records
