#include "solver/solver.h"

#include <algorithm>
#include <optional>

#include "engine/board.h"
#include "catalogue/catalogue.h"
#include "games/game_session.h"
#include "games/scripted_game.h"
#include "solver/spider_model.h"
#include "solver/tableau_model.h"

namespace quillon::solver {

namespace {

Card CardOf(const TCard* c) {
  const Card card = MakeCard(c->Suit() - 1, c->Rank());
  return c->Face() ? card : static_cast<Card>(card | kFaceDown);
}

std::optional<GameFamily> FamilyOf(const GameSession& s) {
  const DealableGame* g = FindDealableGame(s.LaunchedGameType);
  if (!g) return std::nullopt;
  return g->Family;
}

int CountPiles(const PileArray& a, int most) {
  int n = 0;
  while (n < most && a[n + 1]) ++n;
  return n;
}

// The piles of a table in the tableau model, by the model's pile numbers, and the foundations.
struct TableauLayout {
  std::vector<TDeck*> piles;  // columns, cells, stock, waste
  TDeck* fan = nullptr;       // the three-card fan on the waste
  TDeck* foundations[4] = {};
};

// The model's rules for the session's game, or why it has none.
std::string TableauRulesOf(const GameSession& s, GameFamily family, TableauRules& r) {
  const RuleValues v = s.CurrentRules();
  if (v.dfFnd != 0) return "foundations that do not build up in suit from the Ace (dfFnd " + std::to_string(v.dfFnd) + ")";
  if (!RuleFromCode(v.dfTab, r.build)) return "tableau rule code " + std::to_string(v.dfTab);
  const int direction = v.dfTab & ~31;
  if (v.tabGrp == 8) {
    r.groups = TableauRules::Single;
    r.supermove = true;
    r.columnsAreFreeSpaces = v.dfeTab == 1;
  } else if (v.tabGrp == 9) {
    r.groups = TableauRules::AnyGroup;
  } else if ((v.tabGrp >= 0 && v.tabGrp <= 4) || v.tabGrp == 34) {
    r.groups = TableauRules::Linked;
    if (!RuleFromCode(direction + v.tabGrp, r.groupRule)) return "group rule code " + std::to_string(direction + v.tabGrp);
  } else {
    return "group moves " + std::to_string(v.tabGrp);
  }
  switch (v.dfeTab) {
    case 0: r.fillEmpty = 0; break;
    case 1: r.fillEmpty = -1; break;
    case 2: r.fillEmpty = direction == 0 ? 2 : 13; break;
    default: return "empty tableau " + std::to_string(v.dfeTab);
  }
  r.fromFoundations = v.dfFndTab == 1;
  auto stock = [&] {
    r.stock = true;
    if (v.CardsOnClick != 1 && v.CardsOnClick != 3) return "stock click " + std::to_string(v.CardsOnClick);
    r.cardsOnClick = v.CardsOnClick;
    const int number = s.board.Rotation_Number(), counter = s.board.Rotation_Counter();
    r.redeals = number == -2 ? -1 : number == -1 ? 0 : std::max(0, number - counter);
    return std::string();
  };
  switch (family) {
    case GameFamily::FreeCell:
      r.columns = CountPiles(s.D1, 8);
      r.cells = CountPiles(s.D2, 4);
      r.aceToTableau = false;
      return {};
    case GameFamily::Klondike: r.columns = CountPiles(s.D1, 7); return stock();
    case GameFamily::Russian: r.columns = CountPiles(s.D1, 7); return {};
    case GameFamily::Stalls:
      r.columns = CountPiles(s.D2, 6);
      r.reserves = CountPiles(s.D1, 16);
      return {};
    case GameFamily::Carpet:
      r.columns = 0;
      r.cells = CountPiles(s.D1, 20);
      r.cellsTakeOnlyWaste = true;
      r.fromFoundations = false;  // nothing comes back from the foundations onto the carpet
      return stock();
    default: return "no model for this game yet";
  }
}

std::optional<GameFamily> TableauFamily(const GameSession& s) {
  const auto f = FamilyOf(s);
  if (f == GameFamily::FreeCell || f == GameFamily::Klondike || f == GameFamily::Russian ||
      f == GameFamily::Stalls || f == GameFamily::Carpet)
    return f;
  return std::nullopt;
}

TableauLayout LayoutOf(const GameSession& s, GameFamily family, const TableauRules& r) {
  TableauLayout l;
  const PileArray& columns = family == GameFamily::Stalls ? s.D2 : s.D1;
  const PileArray& cells = family == GameFamily::Carpet ? s.D1 : s.D2;
  for (int i = 1; i <= r.columns; ++i) l.piles.push_back(columns[i]);
  for (int i = 1; i <= r.cells; ++i) l.piles.push_back(cells[i]);
  for (int i = 1; i <= r.reserves; ++i) l.piles.push_back(s.D1[i]);
  if (r.stock) {
    l.piles.push_back(s.Deck2);
    l.piles.push_back(s.Deck1);
    l.fan = r.cardsOnClick == 3 ? s.Deck_A : nullptr;
  }
  for (int i = 0; i < 4; ++i) l.foundations[i] = s.D3[i + 1];
  return l;
}

TableauModel::State ReadTable(const TableauModel& m, const TableauLayout& l) {
  TableauModel::State st;
  auto& piles = st.piles;
  int pos = 0;
  for (int p = 0; p < TableauModel::kMaxPiles; ++p) {
    piles.start[p] = static_cast<uint8_t>(pos);
    if (p < static_cast<int>(l.piles.size())) {
      std::vector<const TDeck*> sources{l.piles[static_cast<std::size_t>(p)]};
      if (p == m.Waste() && l.fan) sources.push_back(l.fan);
      for (const TDeck* d : sources)
        for (const TCard* c = d->BottomCard; c; c = c->FPrevCard) {
          Card card = CardOf(c);
          if (p == m.Stock() || p == m.Waste()) card &= static_cast<Card>(~kFaceDown);
          piles.cards[pos++] = card;
        }
    }
  }
  piles.start[TableauModel::kMaxPiles] = static_cast<uint8_t>(pos);
  for (int i = 0; i < 4; ++i)
    if (const TDeck* f = l.foundations[i]; f && f->TopCard) st.found[f->TopCard->Suit() - 1] = static_cast<uint8_t>(f->CardsCount());
  const int redeals = m.rules().redeals;
  st.redeals = static_cast<uint8_t>(redeals < 0 ? 255 : std::min(redeals, 254));
  return st;
}

// The moves as lines of the move language, following the moves along the model's states (which cards
// the three-card fan holds, which foundation a suit went to).
std::vector<std::string> TableauLines(const TableauModel& m, const TableauLayout& l, TableauModel::State st,
                                      const std::vector<TableauModel::Move>& moves) {
  int suitPile[4] = {-1, -1, -1, -1};
  for (int i = 0; i < 4; ++i)
    if (l.foundations[i] && l.foundations[i]->TopCard) suitPile[l.foundations[i]->TopCard->Suit() - 1] = i;
  int fan = l.fan ? l.fan->CardsCount() : 0;
  auto id = [](const TDeck* d) { return std::to_string(d->DeckID()); };
  auto pileId = [&](int p) {
    if (p == m.Waste() && fan > 0) return id(l.fan);
    return id(l.piles[static_cast<std::size_t>(p)]);
  };
  std::vector<std::string> lines;
  const std::string stock = m.rules().stock ? id(l.piles[static_cast<std::size_t>(m.Stock())]) : "";
  for (TableauModel::Move mv : moves) {
    for (; mv.clicks > 0; --mv.clicks) {
      fan = l.fan && !st.piles.Empty(m.Stock()) ? std::min(3, st.piles.Size(m.Stock())) : 0;
      lines.push_back("click " + stock);
      m.Click(st);
    }
    if (mv.to >= TableauModel::kFoundation) {
      const int suit = mv.to - TableauModel::kFoundation;
      if (suitPile[suit] < 0) {
        int i = 0;
        while (std::count(suitPile, suitPile + 4, i) > 0) ++i;
        suitPile[suit] = i;
      }
      lines.push_back("drag " + pileId(mv.from) + " 1 " + id(l.foundations[suitPile[suit]]));
      if (mv.from == m.Waste() && fan > 0) --fan;
    } else if (mv.from >= TableauModel::kFoundation) {
      lines.push_back("drag " + id(l.foundations[suitPile[mv.from - TableauModel::kFoundation]]) + " 1 " + pileId(mv.to));
    } else {
      lines.push_back("drag " + pileId(mv.from) + " " + std::to_string(mv.count) + " " + pileId(mv.to));
      if (mv.from == m.Waste() && fan > 0) --fan;
    }
    m.Apply(st, mv);
  }
  lines.push_back("tick");
  return lines;
}

// Best first, for short wins found fast; when its memory runs out, depth first for the time and nodes
// left, which needs little memory to go on to the end.
template <class Model>
SearchOutcome<Model> Search(const Model& model, const typename Model::State& start, const Limits& limits) {
  Limits first = limits;
  first.maxMemoryBytes = limits.maxMemoryBytes / 2;
  SearchOutcome<Model> r = BestFirstSearch(model, start, first);
  if (r.verdict != Verdict::Unknown || !r.stats.outOfMemory) return r;
  Limits rest = limits;
  rest.maxSeconds = limits.maxSeconds - r.stats.seconds;
  rest.maxNodes = limits.maxNodes - r.stats.nodes;
  SearchOutcome<Model> deep = DepthFirstSearch(model, start, rest);
  deep.stats.nodes += r.stats.nodes;
  deep.stats.seconds += r.stats.seconds;
  deep.stats.memoryBytes = std::max(deep.stats.memoryBytes, r.stats.memoryBytes);
  return deep;
}


template <class Model, class Lines>
Result Solved(const Model& model, const typename Model::State& start, const Limits& limits, Lines lines) {
  Result out;
  const SearchOutcome<Model> found = Search(model, start, limits);
  out.verdict = found.verdict;
  out.stats = found.stats;
  if (found.verdict == Verdict::Winnable) out.moves = lines(found.moves);
  return out;
}

void ReadPile(const TDeck* d, Card* out, int& pos) {
  for (const TCard* c = d->BottomCard; c; c = c->FPrevCard) out[pos++] = CardOf(c);
}

Result SolveSpider(const GameSession& s, const Limits& limits) {
  SpiderModel::State start;
  int pos = 0;
  for (int p = 0; p <= SpiderModel::kColumns; ++p) {
    start.piles.start[p] = static_cast<uint8_t>(pos);
    if (p < SpiderModel::kColumns) ReadPile(s.D1[p + 1], start.piles.cards, pos);
  }
  ReadPile(s.Deck2, start.piles.cards, pos);
  start.piles.start[SpiderModel::kColumns + 1] = static_cast<uint8_t>(pos);
  for (int i = 1; i <= 8; ++i) start.completed = static_cast<uint8_t>(start.completed + (s.D3[i] && !s.D3[i]->Empty()));
  const SpiderModel model;
  return Solved(model, start, limits, [&](const std::vector<SpiderModel::Move>& moves) {
    std::vector<std::string> lines;
    auto id = [](const TDeck* d) { return std::to_string(d->DeckID()); };
    SpiderModel::State st = start;
    for (const SpiderModel::Move& m : moves) {
      if (m.count == 0) {
        lines.push_back("click " + id(s.Deck2));
      } else if (m.to == SpiderModel::kFoundation) {
        int f = 1;
        while (f < 8 && !s.D3[f]->Empty()) ++f;  // the foundations filled before the search
        f += st.completed - start.completed;
        lines.push_back("drag " + id(s.D1[m.from + 1]) + " 13 " + id(s.D3[f]));
      } else {
        lines.push_back("drag " + id(s.D1[m.from + 1]) + " " + std::to_string(m.count) + " " + id(s.D1[m.to + 1]));
      }
      model.Apply(st, m);
    }
    lines.push_back("tick");
    return lines;
  });
}

}  // namespace

const char* VerdictText(Verdict v) {
  switch (v) {
    case Verdict::Winnable: return "winnable";
    case Verdict::Unwinnable: return "unwinnable";
    case Verdict::Unknown: return "unknown";
  }
  return "unknown";
}

std::string Unsupported(const GameSession& s) {
  if (FamilyOf(s) == GameFamily::Spider) return {};
  const auto family = TableauFamily(s);
  if (!family) return FamilyOf(s) ? "no model for this game yet" : "no game on the table";
  TableauRules r;
  return TableauRulesOf(s, *family, r);
}

Result SolveTable(const GameSession& s, const Limits& limits) {
  if (FamilyOf(s) == GameFamily::Spider) return SolveSpider(s, limits);
  Result out;
  const auto family = TableauFamily(s);
  TableauRules rules;
  out.note = family ? TableauRulesOf(s, *family, rules) : Unsupported(s);
  if (!out.note.empty()) return out;
  const TableauModel model(rules);
  const TableauLayout layout = LayoutOf(s, *family, rules);
  const TableauModel::State start = ReadTable(model, layout);
  return Solved(model, start, limits, [&](const std::vector<TableauModel::Move>& moves) {
    return TableauLines(model, layout, start, moves);
  });
}

std::string CheckMoves(ScriptedGame& freshDeal, const std::vector<std::string>& moves) {
  for (std::size_t i = 0; i < moves.size(); ++i)
    if (const std::string error = freshDeal.ApplyLine(moves[i]); !error.empty())
      return "move " + std::to_string(i + 1) + " '" + moves[i] + "': " + error;
  return freshDeal.Won() ? std::string() : "the moves do not win the game";
}

Result SolveChecked(const ScriptedGame& game, ScriptedGame& freshDeal, const Limits& limits) {
  Result r = SolveTable(game.session(), limits);
  if (r.verdict != Verdict::Winnable) return r;
  if (const std::string why = CheckMoves(freshDeal, r.moves); !why.empty()) {
    r.verdict = Verdict::Unknown;
    r.note = "the replay refused the solution: " + why;
    r.moves.clear();
  }
  return r;
}

}  // namespace quillon::solver
