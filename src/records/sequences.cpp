/*
 * Supplies the rules and byte layouts shared by sequence records. It provides a catalogue-backed
 * SequenceGames that maps game names, types and pack counts, each game's best and unplayed scores,
 * and the fixed-size layouts of game records and per-player statistics. The statistics layout is
 * written once in VisitSequenceStat and run by a writer and a reader, so both directions keep one
 * field order. ApplyWonRun and ApplyLostRun fold a finished run into a statistics record, and the
 * IsWhole checks decide where reading a damaged file stops. It also quotes game lists as text and
 * encodes the custom sequences file and the run auto-save file.
 */
#include "records/sequences.h"

#include <algorithm>
#include <set>

#include "catalogue/catalogue.h"
#include "io/binary_io.h"
#include "records/record_stream.h"
#include "records/stat_counters.h"

namespace quillon::records {

// ---- Games ------------------------------------------------------------------------------------------

CatalogueSequenceGames::CatalogueSequenceGames(const CustomGameDirectory* customs,
                                               std::function<std::optional<int>(int)> customPacks)
    : customs_(customs), customPacks_(std::move(customPacks)) {}

int32_t CatalogueSequenceGames::TypeOfName(std::string_view name) const { return GameTypeOfName(name, customs_); }

std::optional<std::string> CatalogueSequenceGames::NameOfType(int32_t type) const { return GameName(type, customs_); }

std::optional<int32_t> CatalogueSequenceGames::BaseType(int32_t type) const {
  // Negative types, and the gap between the last standard type and the first custom one, have no
  // base.
  if (type < 0 || (type >= kStandardGameCount && type < kFirstCustomGameType)) return std::nullopt;
  return BaseGameType(type, customs_);
}

int CatalogueSequenceGames::Packs(int32_t type) const {
  // A custom game's pack count comes from customPacks_, indexed from kFirstCustomGameType, when it
  // gives one; otherwise the count is the base game's Decks, or 1 when there is no standard base.
  if (IsCustomGameType(type) && customPacks_)
    if (auto p = customPacks_(type - kFirstCustomGameType)) return *p;
  auto base = BaseType(type);
  if (!base || !IsStandardGameType(*base)) return 1;
  return GameInfo()[static_cast<std::size_t>(*base)].Decks;
}

bool CatalogueSequenceGames::CustomGameExists(int32_t type) const {
  // True only for a custom type whose index from kFirstCustomGameType is below the directory's
  // count.
  return IsCustomGameType(type) && customs_ && type - kFirstCustomGameType < customs_->Count();
}

namespace {

// Games whose pack is not the full 52 cards score a sequence by their own pack, not by 52 a pack.
struct ShortPackScores {
  int32_t type;
  int maxScore;
  int unplayedScore;
};
// Matched by base type, so a custom game built on one of these games scores by the same row.
constexpr ShortPackScores kShortPackGames[] = {
    {257, 128, -32},  // Piquet: 32 cards
    {263, 128, -32},  // Bezique Square: 32 cards
    {390, 128, -32},  // Ecarte Fan: 32 cards
    {262, 144, -36},  // Thirty Six: 36 cards
    {264, 144, -36},  // Six Kings: 36 cards
    {265, 144, -36},  // Short Deck Yukon: 36 cards
    {266, 144, -36},  // Russian Sixes: 36 cards
    {267, 144, -36},  // Volga Fan: 36 cards
    {289, 144, -36},  // Siberian Cell: 36 cards
    {288, 213, -47},  // Joker's Patience
};

const ShortPackScores* ShortPackOf(int32_t type, const SequenceGames& games) {
  // A type without a base is looked up as it is.
  const int32_t base = games.BaseType(type).value_or(type);
  for (const ShortPackScores& g : kShortPackGames)
    if (g.type == base) return &g;
  return nullptr;
}

// Games outside the table scale by pack count: a two-pack game has a maximum of 416 and an
// unplayed score of -104.
constexpr int kMaxScorePerPack = 208;
constexpr int kUnplayedScorePerPack = -52;

}  // namespace

int MaxGameScore(int32_t type, const SequenceGames& games) {
  const ShortPackScores* shortPack = ShortPackOf(type, games);
  return shortPack ? shortPack->maxScore : kMaxScorePerPack * games.Packs(type);
}

int UnplayedGameScore(int32_t type, const SequenceGames& games) {
  const ShortPackScores* shortPack = ShortPackOf(type, games);
  return shortPack ? shortPack->unplayedScore : kUnplayedScorePerPack * games.Packs(type);
}

// ---- Records ----------------------------------------------------------------------------------------

std::array<uint8_t, TSequenceGameRec::kSize> TSequenceGameRec::ToBytes() const {
  // Field order here is the on-disk layout; FromBytes reads the same order, and
  // SequenceGameRecIsWhole checks bytes at their offsets in it.
  ByteWriter w;
  w.I32(sequenceID);
  w.I32(sgNumber);
  w.I32(orderNum);
  w.I32(snumber);
  w.I32(gnumber);
  // Sits at offset 20, after five int32 fields, as a length byte plus 20 characters.
  w.ShortString(Player, 20);
  w.U8(status);
  w.I32(score);
  w.I32(moves);
  w.F64(started_time);
  w.F64(play_time);
  // Its length byte lands at offset 66 (20 + 21 + 1 + 4 + 4 + 8 + 8), which SequenceGameRecIsWhole
  // caps at 40.
  w.ShortString(Comment, 40);
  w.I32(ID);
  w.I32(CurrentSession);
  return w.Record<kSize>();
}

TSequenceGameRec TSequenceGameRec::FromBytes(std::span<const uint8_t, kSize> bytes) {
  // Reads in ToBytes order without checking any field; SequenceGameRecIsWhole is the check.
  ByteReader r(bytes);
  TSequenceGameRec g;
  g.sequenceID = r.I32();
  g.sgNumber = r.I32();
  g.orderNum = r.I32();
  g.snumber = r.I32();
  g.gnumber = r.I32();
  g.Player = r.ShortString(20);
  g.status = r.U8();
  g.score = r.I32();
  g.moves = r.I32();
  g.started_time = r.F64();
  g.play_time = r.F64();
  g.Comment = r.ShortString(40);
  g.ID = r.I32();
  g.CurrentSession = r.I32();
  return g;
}

namespace {

// One field order serves ToBytes and FromBytes through SeqStatWriter and SeqStatReader. Adding,
// moving or resizing a field shifts the offsets SequenceStatIsWhole checks.
template <typename S, typename IO>
void VisitSequenceStat(S& s, IO& io) {
  io.Word(s.SequenceID);
  // Two padding bytes follow the 16-bit id, and SequenceStatIsWhole requires them to be zero.
  io.Pad(2);
  io.Int(s.PositionID);
  // The player name starts at offset 8 as a 255-character short string, 256 bytes in all.
  io.Str(s.player);
  for (auto* w : {&s.looses, &s.wins, &s.Today_looses, &s.today_wins, &s.Session_looses, &s.Session_wins}) io.Word(*w);
  for (auto* i : {&s.Score, &s.Today_Score, &s.Session_Score}) io.Int(*i);
  for (auto* d : {&s.TodayDate, &s.BestTime, &s.PrevBestTime, &s.TodayBestTime, &s.PrevTodayBestTime,
                  &s.SessionBestTime, &s.PrevSessionBestTime})
    io.Double(*d);
  for (auto* i :
       {&s.HighestScore, &s.HighestScoreToday, &s.HighestScoreSession, &s.PrevHighestScore, &s.PrevHighestScoreToday,
        &s.PrevHighestScoreSession, &s.LowestScore, &s.LowestScoreToday, &s.LowestScoreSession})
    io.Int(*i);
  // These arrays start at offset 380 (8 + 256 + 12 + 12 + 56 + 36), the zero range that
  // SequenceStatIsWhole checks.
  for (auto& i : s.PrevLowestScore) io.Int(i);
  for (auto& i : s.AverageScore) io.Int(i);
  for (auto& i : s.PrevAverageScore) io.Int(i);
  for (auto* w : {&s.MaxWonStreak, &s.MaxLostStreak, &s.CurrentStreak, &s.StreakStatus, &s.TodayMaxWonStreak,
                  &s.TodayMaxLostStreak, &s.TodayCurrentStreak, &s.TodayStreakStatus, &s.SessionMaxWonStreak,
                  &s.SessionMaxLostStreak, &s.SessionCurrentStreak, &s.SessionStreakStatus})
    io.Word(*w);
  for (auto* i : {&s.TotalWinMoves, &s.TodayTotalWinMoves, &s.SessionTotalWinMoves}) io.Int(*i);
  for (auto* w : {&s.MinWinMoves, &s.TodayMinWinMoves, &s.SessionMinWinMoves, &s.MaxWinMoves, &s.TodayMaxWinMoves,
                  &s.SessionMaxWinMoves})
    io.Word(*w);
  io.Int(s.PerfectScore);
  io.Pad(4);
}

struct SeqStatWriter {
  ByteWriter& w;
  void Word(uint16_t v) { w.U16(v); }
  void Int(int32_t v) { w.I32(v); }
  void Double(double v) { w.F64(v); }
  void Str(const std::string& v) { w.ShortString(v, 255); }
  void Pad(std::size_t n) { w.Zeros(n); }
};

struct SeqStatReader {
  ByteReader& r;
  void Word(uint16_t& v) { v = r.U16(); }
  void Int(int32_t& v) { v = r.I32(); }
  void Double(double& v) { v = r.F64(); }
  void Str(std::string& v) { v = r.ShortString(255); }
  void Pad(std::size_t n) { r.Skip(n); }
};

}  // namespace

TSequenceStat TSequenceStat::Fresh(uint16_t sequenceID, std::string_view player, double today) {
  TSequenceStat s;
  s.SequenceID = sequenceID;
  s.player = std::string(player);
  // PositionID -1 marks a record not in the file yet, so ReplaceSequenceStat appends it.
  s.PositionID = -1;
  s.TodayDate = today;
  return s;
}

std::array<uint8_t, TSequenceStat::kSize> TSequenceStat::ToBytes() const {
  ByteWriter w;
  SeqStatWriter io{w};
  VisitSequenceStat(*this, io);
  return w.Record<kSize>();
}

TSequenceStat TSequenceStat::FromBytes(std::span<const uint8_t, kSize> bytes) {
  ByteReader r(bytes);
  TSequenceStat s;
  SeqStatReader io{r};
  VisitSequenceStat(s, io);
  return s;
}

namespace {

// A sequence's winning streak keeps its maximum at once (a game's waits for the win summary).
template <typename Max, typename Cur, typename Status>
void WinStreakAndMax(Max& maxWon, Cur& current, Status& status) {
  WinStreak(current, status);
  if (maxWon < current) maxWon = current;
}

}  // namespace

void ApplyWonRun(TSequenceStat& s, int32_t score, int32_t moves, double time) {
  // Each counter is kept in three scopes: all time, today and this session.
  ++s.wins, ++s.today_wins, ++s.Session_wins;
  s.TotalWinMoves = WrapAdd(s.TotalWinMoves, moves);
  s.TodayTotalWinMoves = WrapAdd(s.TodayTotalWinMoves, moves);
  s.SessionTotalWinMoves = WrapAdd(s.SessionTotalWinMoves, moves);
  s.Score = WrapAdd(s.Score, score);
  s.Today_Score = WrapAdd(s.Today_Score, score);
  s.Session_Score = WrapAdd(s.Session_Score, score);
  // Previous bests are copied before the update so the summary can show the best before this run.
  s.PrevBestTime = s.BestTime;
  s.PrevTodayBestTime = s.TodayBestTime;
  s.PrevSessionBestTime = s.SessionBestTime;
  // A best time of 0 means none yet: 0 followed by a run of 0.02 sets 0.02, and a later 0.03
  // leaves it.
  for (double* t : {&s.BestTime, &s.TodayBestTime, &s.SessionBestTime})
    if (*t == 0 || *t > time) *t = time;
  s.PrevHighestScore = s.HighestScore;
  s.PrevHighestScoreToday = s.HighestScoreToday;
  s.PrevHighestScoreSession = s.HighestScoreSession;
  for (int32_t* h : {&s.HighestScore, &s.HighestScoreToday, &s.HighestScoreSession})
    if (score > *h) *h = score;
  for (int32_t* l : {&s.LowestScore, &s.LowestScoreToday, &s.LowestScoreSession})
    if (score < *l) *l = score;
  // A minimum of 0 is unset and takes the first win's moves.
  for (uint16_t* m : {&s.MinWinMoves, &s.TodayMinWinMoves, &s.SessionMinWinMoves})
    if (*m == 0 || *m > moves) *m = static_cast<uint16_t>(moves);
  for (uint16_t* m : {&s.MaxWinMoves, &s.TodayMaxWinMoves, &s.SessionMaxWinMoves})
    if (*m < moves) *m = static_cast<uint16_t>(moves);
  WinStreakAndMax(s.MaxWonStreak, s.CurrentStreak, s.StreakStatus);
  WinStreakAndMax(s.TodayMaxWonStreak, s.TodayCurrentStreak, s.TodayStreakStatus);
  WinStreakAndMax(s.SessionMaxWonStreak, s.SessionCurrentStreak, s.SessionStreakStatus);
}

void ApplyLostRun(TSequenceStat& s, int32_t score) {
  // A lost run changes no times, moves or previous bests; its score still counts toward totals,
  // highest and lowest.
  ++s.looses, ++s.Today_looses, ++s.Session_looses;
  s.Score = WrapAdd(s.Score, score);
  s.Today_Score = WrapAdd(s.Today_Score, score);
  s.Session_Score = WrapAdd(s.Session_Score, score);
  for (int32_t* h : {&s.HighestScore, &s.HighestScoreToday, &s.HighestScoreSession})
    if (score > *h) *h = score;
  for (int32_t* l : {&s.LowestScore, &s.LowestScoreToday, &s.LowestScoreSession})
    if (score < *l) *l = score;
  LoseStreak(s.MaxLostStreak, s.CurrentStreak, s.StreakStatus);
  LoseStreak(s.TodayMaxLostStreak, s.TodayCurrentStreak, s.TodayStreakStatus);
  LoseStreak(s.SessionMaxLostStreak, s.SessionCurrentStreak, s.SessionStreakStatus);
}

void ResetSequenceDayAndSession(TSequenceStat& s, double today) { ResetDayAndSessionCounters(s, today); }

namespace {

bool AllZero(std::span<const uint8_t> bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

bool SequenceIdFits(int32_t id) { return (id >= 0 && id <= 1000) || (id > 1000 && id <= 0xFFFF); }

// Each scope's streak: a known status, and no streak longer than the runs counted in the scope.
bool StreaksFit(uint16_t maxWon, uint16_t maxLost, uint16_t current, uint16_t status, uint16_t wins, uint16_t looses) {
  // E.g. status 1 with a current streak of 3 needs a longest win streak of at least 3 and at least
  // that many wins; status 0 measures the current streak against the lost streak.
  return status <= 1 && maxWon <= wins && maxLost <= looses && current <= (status == 1 ? maxWon : maxLost);
}

}  // namespace

bool SequenceGameRecIsWhole(std::span<const uint8_t, TSequenceGameRec::kSize> bytes) {
  const std::span<const uint8_t> b(bytes);
  // Offsets follow ToBytes: the Player short string sits at 20 (a length byte plus 20 characters)
  // and the Comment length byte at 66; ID must be zero.
  const TSequenceGameRec r = TSequenceGameRec::FromBytes(bytes);
  return SequenceIdFits(r.sequenceID) && r.orderNum >= 0 && r.orderNum < 0x10000 && GameTypeFitsRecords(r.snumber) &&
         ShortStringIsText(b.subspan(20, 21), 20, false) && r.status <= 1 && r.moves >= 0 &&
         TimeFitsRecords(r.started_time) && TimeFitsRecords(r.play_time) && b[66] <= 40 && r.ID == 0;
}

bool SequenceStatIsWhole(std::span<const uint8_t, TSequenceStat::kSize> bytes) {
  const std::span<const uint8_t> b(bytes);
  const TSequenceStat s = TSequenceStat::FromBytes(bytes);
  // Today and session counts may not exceed the all-time ones.
  const bool counts =
      s.today_wins <= s.wins && s.Session_wins <= s.wins && s.Today_looses <= s.looses && s.Session_looses <= s.looses;
  const bool streaks = StreaksFit(s.MaxWonStreak, s.MaxLostStreak, s.CurrentStreak, s.StreakStatus, s.wins, s.looses) &&
                       StreaksFit(s.TodayMaxWonStreak, s.TodayMaxLostStreak, s.TodayCurrentStreak, s.TodayStreakStatus,
                                  s.today_wins, s.Today_looses) &&
                       StreaksFit(s.SessionMaxWonStreak, s.SessionMaxLostStreak, s.SessionCurrentStreak,
                                  s.SessionStreakStatus, s.Session_wins, s.Session_looses);
  const std::array<double, 7> timeFields = {s.TodayDate,          s.BestTime,          s.PrevBestTime,
                                            s.TodayBestTime,      s.PrevTodayBestTime, s.SessionBestTime,
                                            s.PrevSessionBestTime};
  const bool times =
      std::all_of(timeFields.begin(), timeFields.end(), [](double t) { return TimeFitsRecords(t) && t >= 0; });
  const bool moves = (s.MinWinMoves <= s.MaxWinMoves) && (s.TodayMinWinMoves <= s.TodayMaxWinMoves) &&
                     (s.SessionMinWinMoves <= s.SessionMaxWinMoves) && s.TotalWinMoves >= 0;
  // The padding and the fields no run ever changes hold zeros.
  const bool zeros = AllZero(b.subspan(2, 2)) && AllZero(b.subspan(380, 36)) && AllZero(b.subspan(464, 8));
  // PositionID -1, the value Fresh gives, is allowed; the player string at offset 8 spans 256
  // bytes.
  return SequenceIdFits(s.SequenceID) && s.PositionID >= -1 && ShortStringIsText(b.subspan(8, 256), 255, false) &&
         counts && streaks && times && moves && zeros;
}

std::vector<TSequenceGameRec> DecodeSequenceGameRecs(std::span<const uint8_t> bytes) {
  std::vector<TSequenceGameRec> out;
  // A trailing partial record is ignored, and no record is checked for damage.
  const std::size_t n = bytes.size() / TSequenceGameRec::kSize;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    out.push_back(
        TSequenceGameRec::FromBytes(bytes.subspan(i * TSequenceGameRec::kSize).first<TSequenceGameRec::kSize>()));
  return out;
}

std::vector<TSequenceStat> DecodeSequenceStats(std::span<const uint8_t> bytes, bool* intact) {
  std::vector<TSequenceStat> out;
  // Stops at the first record that fails SequenceStatIsWhole. intact is true only when every byte
  // belongs to a whole record, so bytes for 2.5 records give two records and false.
  const std::size_t n = bytes.size() / TSequenceStat::kSize;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto record = bytes.subspan(i * TSequenceStat::kSize).first<TSequenceStat::kSize>();
    if (!SequenceStatIsWhole(record)) break;
    out.push_back(TSequenceStat::FromBytes(record));
  }
  if (intact) *intact = out.size() * TSequenceStat::kSize == bytes.size();
  return out;
}

// ---- Game list text ------------------------------------------------------------------------------------

std::string JoinGameList(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) out += ',';
    const std::string& n = names[i];
    // A name is quoted when it is empty or holds a blank, comma or quote, and inner quotes are
    // doubled: a, b"c and an empty name give a,"b""c","" .
    const bool quote = n.empty() || std::any_of(n.begin(), n.end(), [](char c) {
                         return static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"';
                       });
    if (!quote) {
      out += n;
      continue;
    }
    out += '"';
    for (char c : n) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out;
}

// Reverses JoinGameList and also accepts blanks around entries: a, "b""c", gives a, b"c and an
// empty name for the trailing comma.
std::vector<std::string> SplitGameList(std::string_view text) {
  std::vector<std::string> out;
  std::size_t p = 0;
  const std::size_t n = text.size();
  auto blank = [&](std::size_t i) { return i < n && static_cast<unsigned char>(text[i]) <= ' '; };
  while (blank(p)) ++p;
  while (p < n) {
    std::string s;
    // An unclosed quote takes the rest of the text.
    if (text[p] == '"') {
      ++p;
      while (p < n) {
        if (text[p] == '"') {
          if (p + 1 < n && text[p + 1] == '"') {
            s += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        s += text[p++];
      }
    } else {
      while (p<n&& static_cast<unsigned char>(text[p])> ' ' && text[p] != ',') s += text[p++];
    }
    out.push_back(std::move(s));
    while (blank(p)) ++p;
    if (p < n && text[p] == ',') {
      // A comma at the very end adds an empty last name; a comma followed only by blanks does not.
      if (p + 1 == n) out.emplace_back();
      do ++p;
      while (blank(p));
    }
  }
  return out;
}

// ---- Custom sequences file -----------------------------------------------------------------------------

std::vector<uint8_t> EncodeCustomSequences(const std::vector<const TSequenceRec*>& sequences) {
  // Layout: magic and count, then for each entry a start marker, name and Russian name as
  // 100-character short strings, the 16-bit id, the game list length in UTF-16 units, those units
  // and an end marker.
  ByteWriter w;
  w.I32(kCustomSeqFileMagic);
  w.I32(static_cast<int32_t>(sequences.size()));
  for (const TSequenceRec* s : sequences) {
    w.I32(kCustomSeqEntryStart);
    w.ShortString(s->name, 100);
    w.ShortString(s->nameRu, 100);
    w.U16(s->id);
    // The game list is stored as one quoted, comma-separated text, so names with commas survive.
    const std::u16string text = Utf8ToUtf16(JoinGameList(s->GamesList));
    w.I32(static_cast<int32_t>(text.size()));
    for (char16_t c : text) w.U16(c);
    w.I32(kCustomSeqEntryEnd);
  }
  return w.Take();
}

std::vector<TSequenceRec> DecodeCustomSequences(std::span<const uint8_t> bytes, bool* intact) {
  std::vector<TSequenceRec> out;
  // intact stays false for a bad magic or a failed read, and becomes true only for a readable
  // non-negative count.
  if (intact) *intact = false;
  ByteReader r(bytes);
  if (r.I32() != kCustomSeqFileMagic || !r.ok()) return out;
  const int32_t count = r.I32();
  if (intact) *intact = r.ok() && count >= 0;
  // r.ok() is checked on each pass, so a short file ends the loop.
  for (int32_t i = 0; i < count && r.ok(); ++i) {
    if (r.I32() != kCustomSeqEntryStart || !r.ok()) break;
    TSequenceRec s;
    s.name = r.ShortString(100);
    s.nameRu = r.ShortString(100);
    s.id = r.U16();
    // E.g. a len of 10 needs 24 bytes left: 20 for the text and 4 for the end marker.
    const int32_t len = r.I32();
    // The length is checked against what the file holds before anything is allocated.
    if (!r.ok() || len < 0 || static_cast<uint64_t>(len) * 2 + 4 > r.remaining()) break;
    std::u16string text;
    text.reserve(static_cast<std::size_t>(len));
    for (int32_t k = 0; k < len; ++k) text += static_cast<char16_t>(r.U16());
    if (r.I32() != kCustomSeqEntryEnd || !r.ok()) break;
    // An empty text splits into no names, so such an entry is skipped below.
    s.GamesList = SplitGameList(Utf16ToUtf8(text));
    // A custom sequence has a custom number and at least one game (the writer stops at one without):
    // anything else is a damaged entry, skipped so that it cannot stand in for a built-in sequence or
    // make the next write drop the entries after it.
    if (!s.IsCustom() || s.GamesList.empty()) continue;
    out.push_back(std::move(s));
  }
  // Any skipped or unread entry makes the count differ and marks the file damaged.
  if (intact && static_cast<int64_t>(out.size()) != count) *intact = false;
  return out;
}

std::array<uint8_t, SequenceAutoSave::kSize> SequenceAutoSave::ToBytes() const {
  ByteWriter w;
  // Fixed layout: magic, id, game index, game type and first-game shuffle number.
  w.I32(kAutoSaveSequenceMagic);
  w.U16(id);
  w.U16(CurrentGameIndex);
  w.I32(GameType);
  w.I32(FirstGameShuffleNumber);
  return w.Record<kSize>();
}

std::optional<SequenceAutoSave> DecodeSequenceAutoSave(std::span<const uint8_t> bytes) {
  // Exact size only; ReadSequenceAutoSave reads one byte more, so a longer file fails here.
  if (bytes.size() != SequenceAutoSave::kSize) return std::nullopt;
  ByteReader r(bytes);
  if (r.I32() != kAutoSaveSequenceMagic) return std::nullopt;
  SequenceAutoSave a;
  a.id = r.U16();
  a.CurrentGameIndex = r.U16();
  a.GameType = r.I32();
  a.FirstGameShuffleNumber = r.I32();
  // A game type outside GameTypeFitsRecords rejects the whole file.
  if (!r.ok() || !GameTypeFitsRecords(a.GameType)) return std::nullopt;
  return a;
}

}  // namespace quillon::records
