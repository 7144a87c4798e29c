#include "solver/grade.h"

namespace quillon::solver {

Grade GradeOf(Verdict verdict, int64_t positions, int oddsPercent) {
  if (verdict != Verdict::Winnable) return Grade::None;
  if (positions > kHardPositions || oddsPercent < kHardOdds) return Grade::Hard;
  if (positions <= kEasyPositions && oddsPercent >= kEasyOdds) return Grade::Easy;
  return Grade::Medium;
}

const char* GradeText(Grade g) {
  switch (g) {
    case Grade::None: return "none";
    case Grade::Easy: return "easy";
    case Grade::Medium: return "medium";
    case Grade::Hard: return "hard";
  }
  return "none";
}

Graded GradeTable(const PreparedTable& table, const GradeOptions& options) {
  Graded out;
  Limits limits;
  limits.maxNodes = options.positions;
  limits.maxSeconds = 86'400;  // the positions limit the search, not the clock
  limits.cancel = options.odds.cancel;
  out.result = table.Solve(limits);
  if (out.result.verdict != Verdict::Winnable) return out;
  out.odds = EstimateOdds(table, options.odds);
  if (out.odds.cancelled) return out;
  out.grade = GradeOf(out.result.verdict, out.result.stats.nodes, out.odds.Percent());
  return out;
}

}  // namespace quillon::solver
