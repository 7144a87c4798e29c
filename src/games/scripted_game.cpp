/*
 * Plays a game from text: it deals a session by game type and shuffle number, then applies
 * move-language lines through the board's own drag, mouse, undo, redo and timer calls, and writes
 * piles and cards as text. ScriptPrompts collects every message, so a refused move is known by its
 * message. ScriptRecords copies table, score and move count when the session reports a finished
 * game. Click decides whether anything happened by comparing StateKey snapshots taken before and
 * after it.
 */
#include "games/scripted_game.h"

#include <algorithm>

#include "catalogue/catalogue.h"
#include "engine/board.h"
#include "engine/mouse.h"

namespace quillon {

namespace {

// Caps the timer fires of one tick line, so a handler that keeps re-enabling the timer cannot
// stall the script.
constexpr int kTickLimit = 100000;
// Click counts a move as refused when the prompts were told exactly this text.
constexpr const char* kMoveNotAllowed = "This move is not allowed";

}  // namespace

std::string CardText(const TCard* c) {
  // Rank 1..13 and suit 1..4 index these directly; 0 or out of range gives '?'. Rank 10 of suit 2
  // face down prints as #TD.
  static const char kRanks[] = "?A23456789TJQK";
  static const char kSuits[] = "?CDHS";
  std::string s;
  if (!c->Face()) s += '#';
  const int r = c->Rank(), u = c->Suit();
  s += (r >= 1 && r <= 13) ? kRanks[r] : '?';
  s += (u >= 1 && u <= 4) ? kSuits[u] : '?';
  return s;
}

std::string TableText(const GameSession& s) {
  std::vector<TDeck*> piles;
  for (const auto& d : s.board.Decks()) piles.push_back(d.get());
  // Sorting by DeckID makes the text independent of the board's deck order. Cards follow FPrevCard
  // from the bottom, so the top card comes last.
  std::sort(piles.begin(), piles.end(), [](TDeck* a, TDeck* b) { return a->DeckID() < b->DeckID(); });
  std::string out;
  for (TDeck* d : piles) {
    out += std::to_string(d->DeckID()) + " " + s.PileName(d) + " " + std::to_string(d->CardsCount()) + ":";
    for (const TCard* c = d->BottomCard; c; c = c->FPrevCard) out += " " + CardText(c);
    out += "\n";
  }
  return out;
}

void ScriptRecords::SaveLastFinished() {
  // Nothing is saved while the shared session pointer is still null.
  if (!session_) return;
  won = true;
  wonTable = TableText(*session_);
  wonScore = session_->board.Score();
  wonMoves = session_->board.LogMoves;
}

bool ParseInt(const std::string& text, long long lo, long long hi, long long& value) {
  // Twelve characters keep the value within 999999999999, so v cannot overflow. A lone '-', a plus
  // sign or a blank fails, and value is written only on success.
  if (text.empty() || text.size() > 12) return false;
  std::size_t i = 0;
  bool negative = false;
  if (text[0] == '-') {
    negative = true;
    i = 1;
  }
  if (i == text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  if (negative) v = -v;
  if (v < lo || v > hi) return false;
  value = v;
  return true;
}

// Members are built in declaration order, so records_ exists before session_ and holds a reference
// to sessionRef_, which points at session_ only once this body runs.
ScriptedGame::ScriptedGame() : records_(sessionRef_), session_(&prompts_, &records_, nullptr) {
  sessionRef_ = &session_;
  session_.board.clock = &clock_;
}

bool ScriptedGame::UseCustomGames(const std::filesystem::path& file, std::string& error) {
  if (!std::filesystem::is_regular_file(file)) {
    error = "cannot read custom games file " + file.string();
    return false;
  }
  customs_.LoadGamesFromFile(file);
  session_.SetCustomGames(&customs_);
  return true;
}

bool ScriptedGame::Deal(const std::string& gameText, const std::string& shuffleText, std::string& error) {
  long long type = 0;
  // With custom games loaded, the numbers from kFirstCustomGameType on are tried first, one per
  // loaded game; any other text must be a standard type.
  const bool custom = customs_.Count() > 0 &&
                      ParseInt(gameText, kFirstCustomGameType, kFirstCustomGameType + customs_.Count() - 1, type);
  if (!custom && !ParseInt(gameText, 0, kStandardGameCount - 1, type)) {
    error = "'" + gameText + "' is not a standard game type (0.." + std::to_string(kStandardGameCount - 1) + ")" +
            (customs_.Count() > 0 ? " nor a custom game (1000.." + std::to_string(999 + customs_.Count()) + ")" : "");
    return false;
  }
  const std::optional<uint32_t> shuffle = ParseShuffleNumber(shuffleText);
  if (!shuffle) {
    error = "Game number doesn't fit the range 0..4294967295: '" + shuffleText + "'";
    return false;
  }
  const int32_t t = static_cast<int32_t>(type);
  // A standard type without a deal is refused before any session state changes.
  if (!custom && !GameSession::HasDeal(t)) {
    const std::string name(StandardGameName(t).value_or("?"));
    if (FindDealableGame(t))
      error = name + " (" + std::to_string(t) + ") is not available yet";
    else
      error = name + " (" + std::to_string(t) + ") has no deal of its own; it is dealt as Bisley (" +
              std::to_string(kFallbackDealType) + "), which is not available yet";
    return false;
  }
  session_.GameType = t;
  session_.SavedRandSeed = *shuffle;
  session_.deal_mode = 1;
  session_.Deal_MIClick();
  if (!session_.LastDealDone()) {
    error = "game type " + std::to_string(t) + " could not be dealt";
    return false;
  }
  return true;
}

std::string ScriptedGame::Header() const {
  return "game " + std::to_string(session_.GameType) + " " +
         std::string(GameName(session_.GameType, session_.customs()).value_or("?")) + " shuffle " +
         std::to_string(session_.SavedRandSeed) + "\n";
}

std::string ScriptedGame::Result() const {
  if (records_.won)
    return Header() + records_.wonTable + "moves " + std::to_string(records_.wonMoves) + " score " +
           std::to_string(records_.wonScore) + " won\n";
  return Table() + "moves " + std::to_string(session_.board.LogMoves) + " score " +
         std::to_string(session_.board.Score()) + " " + (session_.FYouAreStuck ? "stuck" : "open") + "\n";
}

TDeck* ScriptedGame::Pile(const std::string& text, std::string& error) const {
  long long id = 0;
  TDeck* d = ParseInt(text, 1, 255, id) ? session_.board.FindDeckByID(static_cast<int>(id)) : nullptr;
  if (!d) error = "no pile " + text;
  return d;
}

std::string ScriptedGame::StateKey() const {
  const TBoard& b = session_.board;
  // Journal size, cursor and selected pile (0 for none) go on the first line and the table
  // follows. Click compares only what comes after the first newline to see whether cards moved.
  return std::to_string(b.AllMoves.size()) + "/" + std::to_string(b.MIndex) + "/" +
         std::to_string(b.SelectedDeck ? b.SelectedDeck->DeckID() : 0) + "\n" + TableText(session_);
}

std::string ScriptedGame::ApplyLine(const std::string& rawLine) {
  // The words between blanks (a stream's split, without building a stream for every line).
  std::vector<std::string> w;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  // Runs of blanks give no empty words, so w[0][0] below always exists.
  for (std::size_t i = 0; i < rawLine.size();) {
    if (blank(rawLine[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < rawLine.size() && !blank(rawLine[end])) ++end;
    w.emplace_back(rawLine, i, end - i);
    i = end;
  }
  if (w.empty() || w[0][0] == '#') return {};
  if (records_.won) return "the game is already won";
  if (session_.board.Decks().empty()) return "no game on the table";
  std::string error;
  const std::string& cmd = w[0];
  if (cmd == "drag" && w.size() == 4) {
    TDeck* from = Pile(w[1], error);
    if (!from) return error;
    long long n = 0;
    if (!ParseInt(w[2], 1, kMaxCards, n)) return "bad card number " + w[2];
    TDeck* to = Pile(w[3], error);
    if (!to) return error;
    return Drag(from, static_cast<int>(n), to);
  }
  if ((cmd == "click" || cmd == "dblclick") && w.size() == 2) {
    TDeck* d = Pile(w[1], error);
    return d ? Click(d, cmd == "dblclick") : error;
  }
  if (cmd == "undo" && w.size() == 1) return Undo() ? std::string() : "nothing to undo";
  if (cmd == "redo" && w.size() == 1) {
    const int before = session_.board.MIndex;
    session_.NewRedo1Click();
    return session_.board.MIndex != before ? std::string() : "nothing to redo";
  }
  if (cmd == "tick" && w.size() == 1) {
    Tick();
    return {};
  }
  return "malformed move";
}

bool ScriptedGame::Undo() {
  const int before = session_.board.MIndex;
  session_.NewUndo1Click();
  return session_.board.MIndex != before;
}

// Does nothing without a handler. It fires while the timer stays enabled, the game is not won and
// kTickLimit is not reached; a handler that disables the timer and is not re-enabled ends the loop
// after one fire. Afterwards the timer is left disabled.
void ScriptedGame::Tick() {
  TTimer& t = session_.board.GameTimer;
  if (!t.OnTimer) return;
  t.SetEnabled(true);
  for (int i = 0; i < kTickLimit && t.Enabled() && !records_.won; ++i) t.Fire();
  t.SetEnabled(false);
}

std::string ScriptedGame::Drag(TDeck* from, int n, TDeck* to) {
  TBoard& b = session_.board;
  TCard* card = from->GetCardByNum(n);
  if (!card) return "pile " + std::to_string(from->DeckID()) + " has no card " + std::to_string(n);
  if (b.SelectedDeck && b.SelectedDeck != from)
    return "pile " + std::to_string(b.SelectedDeck->DeckID()) + " is selected; click it again first";
  if (!card->CanBeLifted()) return "the card cannot be lifted";
  prompts_.said.clear();
  if (!b.DragCard(card, to)) return "move refused";
  return {};
}

bool ClickPile(TBoard& b, TDeck* d, bool doubleClick) {
  // The top card covers the pile, so it is the control to hit. If ControlAt finds something else
  // at its centre, nothing is pressed.
  TControl* target = d->TopCard ? static_cast<TControl*>(d->TopCard) : static_cast<TControl*>(d);
  const TRect& r = target->BoundsRect();
  const int x = r.Left + r.Width / 2, y = r.Top + r.Height / 2;
  if (b.ControlAt(x, y) != target) return false;
  // Whether the pile acts on a click itself (a stock): it is then not left selected afterwards.
  bool actsOnClick = false;
  // With nothing selected, OnSelect is asked first with clicked false, which only reports what a
  // click would do. With a selection the click is a drop, and no query is made.
  if (d->TopCard && d->OnSelect && !b.SelectedDeck) {
    bool action = false, clickable = false;
    TCard* top = d->TopCard;
    d->OnSelect(d, top, action, false, clickable, actsOnClick);
  }
  b.MousePress(x, y, TMouseButton::Left, ssLeft);
  b.MouseRelease(x, y, TMouseButton::Left, 0);
  if (actsOnClick && b.SelectedDeck == d) {
    // The engine's click selects any pile whose OnSelect allows the card, even one that has just acted
    // on the click; a stock left selected would swallow the next click. Reported; until the engine
    // tells the two apart, the click drops that selection.
    if (d->TopCard) d->TopCard->SetSelected(false);
    b.SelectedDeck = nullptr;
  }
  if (doubleClick) {
    b.MouseDblClick(x, y, TMouseButton::Left, ssLeft | ssDouble);
    b.MouseRelease(x, y, TMouseButton::Left, 0);
  }
  return true;
}

std::string ScriptedGame::Click(TDeck* d, bool doubleClick) {
  TBoard& b = session_.board;
  const std::string before = StateKey();
  prompts_.said.clear();
  if (!ClickPile(b, d, doubleClick))
    return "pile " + std::to_string(d->DeckID()) + " cannot be clicked: something else lies over it";
  if (std::find(prompts_.said.begin(), prompts_.said.end(), kMoveNotAllowed) != prompts_.said.end())
    return "move refused";
  const std::string after = StateKey();
  if (after == before) return doubleClick ? "the double click does nothing" : "the click does nothing";
  // The selection changed but the table part after the first newline did not.
  if (doubleClick && b.SelectedDeck == d && after.substr(after.find('\n')) == before.substr(before.find('\n'))) {
    // The first click selected the pile and the double click moved nothing.
    if (d->TopCard) d->TopCard->SetSelected(false);
    b.SelectedDeck = nullptr;
    return "the double click does nothing";
  }
  return {};
}

}  // namespace quillon
