// The tableau model's hash and score of a child, found from its parent's piles, against the same
// figures found from the whole child, along random games of several rule sets.

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "solver/tableau_model.h"

namespace quillon::solver {
namespace {

using State = TableauModel::State;

struct Table {
  std::string name;
  TableauRules rules;
  // Deals a shuffled pack onto a fresh table.
  State (*deal)(const TableauModel& m, std::vector<Card> pack);
};

void PrintTo(const Table& t, std::ostream* os) { *os << t.name; }

// Fills the piles in order, each pile from the front of its own list.
State Lay(const std::vector<std::vector<Card>>& piles) {
  State s;
  int pos = 0;
  for (int p = 0; p < TableauModel::kMaxPiles; ++p) {
    s.piles.start[p] = static_cast<uint8_t>(pos);
    if (p < static_cast<int>(piles.size()))
      for (Card c : piles[static_cast<std::size_t>(p)]) s.piles.cards[pos++] = c;
  }
  s.piles.start[TableauModel::kMaxPiles] = static_cast<uint8_t>(pos);
  return s;
}

std::vector<Card> Pack() {
  std::vector<Card> pack;
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) pack.push_back(MakeCard(suit, rank));
  return pack;
}

State DealFreeCell(const TableauModel& m, std::vector<Card> pack) {
  std::vector<std::vector<Card>> piles(static_cast<std::size_t>(m.Stock()));
  for (std::size_t i = 0; i < pack.size(); ++i) piles[i % 8].push_back(pack[i]);
  return Lay(piles);
}

// Columns of 1..7 cards, all but the top face down; the rest in the stock.
State DealKlondike(const TableauModel& m, std::vector<Card> pack) {
  std::vector<std::vector<Card>> piles(static_cast<std::size_t>(m.Waste() + 1));
  std::size_t next = 0;
  for (int col = 0; col < 7; ++col)
    for (int i = 0; i <= col; ++i) piles[static_cast<std::size_t>(col)].push_back(pack[next++] | (i < col ? kFaceDown : 0));
  while (next < pack.size()) piles[static_cast<std::size_t>(m.Stock())].push_back(pack[next++]);
  State s = Lay(piles);
  s.redeals = 2;
  return s;
}

// The Aces on their foundations, the rest in twelve columns of four.
State DealBisley(const TableauModel&, std::vector<Card> pack) {
  std::vector<std::vector<Card>> piles(12);
  std::size_t col = 0;
  for (Card c : pack)
    if (RankOf(c) != 1) piles[col++ % 12].push_back(c);
  State s = Lay(piles);
  for (auto& f : s.found) f = 1;
  return s;
}

// Six columns, and sixteen single cards to play from; cards may come back from the foundations.
State DealStalls(const TableauModel& m, std::vector<Card> pack) {
  std::vector<std::vector<Card>> piles(static_cast<std::size_t>(m.Stock()));
  for (std::size_t i = 0; i < pack.size(); ++i)
    piles[i < 16 ? 6 + i : (i - 16) % 6].push_back(pack[i]);
  return Lay(piles);
}

std::vector<Table> Tables() {
  TableauRules freecell;
  freecell.columns = 8;
  freecell.cells = 4;
  freecell.supermove = true;
  freecell.columnsAreFreeSpaces = true;
  freecell.aceToTableau = false;

  TableauRules klondike;
  klondike.columns = 7;
  klondike.stock = true;
  klondike.cardsOnClick = 3;
  klondike.redeals = 2;
  klondike.groups = TableauRules::AnyGroup;
  klondike.fillEmpty = 13;

  TableauRules bisley;
  bisley.columns = 12;
  bisley.kingFoundations = true;
  bisley.build = {BuildRule::UpOrDown, BuildRule::InSuit};
  bisley.fillEmpty = 0;

  TableauRules stalls;
  stalls.columns = 6;
  stalls.reserves = 16;
  stalls.build = {BuildRule::Down, BuildRule::AnySuit};
  stalls.groups = TableauRules::Linked;
  stalls.groupRule = {BuildRule::Down, BuildRule::InSuit};
  stalls.fromFoundations = true;

  return {{"FreeCell", freecell, DealFreeCell},
          {"Klondike", klondike, DealKlondike},
          {"Bisley", bisley, DealBisley},
          {"Stalls", stalls, DealStalls}};
}

class ChildFigures : public ::testing::TestWithParam<Table> {};

TEST_P(ChildFigures, MatchTheWholeChildsAlongRandomGames) {
  const Table& t = GetParam();
  const TableauModel m(t.rules);
  std::mt19937 rng(7);
  MoveList<TableauModel::Move> children;
  TableauModel::Parent parent;
  int checked = 0;
  for (int game = 0; game < 20; ++game) {
    std::vector<Card> pack = Pack();
    std::shuffle(pack.begin(), pack.end(), rng);
    State s = t.deal(m, pack);
    for (int step = 0; step < 200 && !m.Won(s); ++step) {
      m.Prepare(s, parent);
      m.Children(s, children);
      if (children.size == 0) break;
      for (int i = 0; i < children.size; ++i) {
        State child = s;
        m.Apply(child, children.items[i]);
        const auto& mv = children.items[i];
        SCOPED_TRACE("game " + std::to_string(game) + " step " + std::to_string(step) + " move " +
                     std::to_string(mv.from) + "->" + std::to_string(mv.to) + " x" + std::to_string(mv.count) +
                     " clicks " + std::to_string(mv.clicks));
        const TableauModel::ChildFigures f = m.FiguresOf(parent, child, mv);
        ASSERT_EQ(f.hash, m.Hash(child));
        ASSERT_EQ(f.score, m.Score(child));
        ++checked;
      }
      s = [&] {
        State next = s;
        m.Apply(next, children.items[std::uniform_int_distribution<int>(0, children.size - 1)(rng)]);
        return next;
      }();
    }
  }
  EXPECT_GT(checked, 1000);  // the walks went somewhere
}

// Random group moves between piles, either way round and next to each other or far apart, against
// plain vectors.
TEST(PackedPiles, GroupMovesKeepEveryPileInOrder) {
  constexpr int kPiles = 6;
  std::vector<std::vector<Card>> want(kPiles);
  std::vector<Card> pack = Pack();
  for (std::size_t i = 0; i < pack.size(); ++i) want[i % 4].push_back(pack[i]);  // two piles start empty
  PackedPiles<52, kPiles> piles;
  int pos = 0;
  for (int p = 0; p < kPiles; ++p) {
    piles.start[p] = static_cast<uint8_t>(pos);
    for (Card c : want[static_cast<std::size_t>(p)]) piles.cards[pos++] = c;
  }
  piles.start[kPiles] = static_cast<uint8_t>(pos);
  std::mt19937 rng(3);
  for (int step = 0; step < 2000; ++step) {
    const int from = std::uniform_int_distribution<int>(0, kPiles - 1)(rng);
    const int to = std::uniform_int_distribution<int>(0, kPiles - 2)(rng);
    const int target = to < from ? to : to + 1;
    auto& src = want[static_cast<std::size_t>(from)];
    if (src.empty()) continue;
    const int n = std::uniform_int_distribution<int>(1, static_cast<int>(src.size()))(rng);
    auto& dst = want[static_cast<std::size_t>(target)];
    dst.insert(dst.end(), src.end() - n, src.end());
    src.resize(src.size() - static_cast<std::size_t>(n));
    piles.MoveGroup(from, target, n);
    for (int p = 0; p < kPiles; ++p)
      ASSERT_EQ(std::vector<Card>(piles.Begin(p), piles.Begin(p) + piles.Size(p)), want[static_cast<std::size_t>(p)])
          << "pile " << p << " after " << n << " cards from " << from << " to " << target << " at step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, ChildFigures, ::testing::ValuesIn(Tables()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quillon::solver
