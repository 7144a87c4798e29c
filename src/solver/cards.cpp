#include "solver/cards.h"

#include "catalogue/catalogue.h"

namespace quillon::solver {

bool RuleFromCode(int code, BuildRule& rule) {
  const int method = rule_code::MethodOf(code);
  if (method > rule_code::kAnySuitButSame) return false;
  switch (rule_code::DirectionOf(code)) {
    case rule_code::kUp: rule.direction = BuildRule::Up; break;
    case rule_code::kDown: rule.direction = BuildRule::Down; break;
    case rule_code::kUpOrDown: rule.direction = BuildRule::UpOrDown; break;
    case rule_code::kAnyRank: rule.direction = BuildRule::AnyRank; break;
    default: return false;
  }
  rule.method = static_cast<BuildRule::Method>(method);
  return true;
}

namespace {

// The keys, made while compiling: a process that solves one deal reads the pages it needs from the
// binary instead of filling 230 KB first.
constexpr Zobrist MakeKeys() {
  Zobrist z{};
  uint64_t state = 0x9E3779B97F4A7C15ULL;
  auto next = [&state] {
    state += 0x9E3779B97F4A7C15ULL;
    return Mix(state);
  };
  for (auto& row : z.pile)
    for (auto& k : row) k = next();
  for (auto& row : z.stock)
    for (auto& k : row) k = next();
  for (auto& k : z.cell) k = next();
  for (auto& row : z.found)
    for (auto& k : row) k = next();
  for (auto& k : z.extra) k = next();
  return z;
}

constexpr Zobrist kKeys = MakeKeys();

}  // namespace

const Zobrist& Zobrist::Get() { return kKeys; }

}  // namespace quillon::solver
