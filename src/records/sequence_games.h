#pragma once

#include <string>
#include <vector>

#include "records/sequences.h"

namespace quillon {

// The games of a sequence that this program cannot deal (their names, in the sequence's order). A
// sequence with any of them can be kept and shown, but not played: its run could never be completed.
std::vector<std::string> UndealableGames(const records::TSequenceRec& sequence, const records::SequenceGames& games);

// The games a new sequence may be made of: those of `games` (standard names, then custom ones) that
// this program can deal, so that every sequence made can be played.
std::vector<std::string> SequenceGameChoices(const std::vector<std::string>& games,
                                             const records::SequenceGames& known);

}  // namespace quillon
