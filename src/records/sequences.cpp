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
  if (type < 0 || (type >= kStandardGameCount && type < kFirstCustomGameType)) return std::nullopt;
  return BaseGameType(type, customs_);
}

int CatalogueSequenceGames::Packs(int32_t type) const {
  if (IsCustomGameType(type) && customPacks_)
    if (auto p = customPacks_(type - kFirstCustomGameType)) return *p;
  auto base = BaseType(type);
  if (!base || !IsStandardGameType(*base)) return 1;
  return GameInfo()[static_cast<std::size_t>(*base)].Decks;
}

bool CatalogueSequenceGames::CustomGameExists(int32_t type) const {
  return IsCustomGameType(type) && customs_ && type - kFirstCustomGameType < customs_->Count();
}

namespace {

int ScoreClass(int32_t type, const SequenceGames& games) {
  const int32_t base = games.BaseType(type).value_or(type);
  switch (base) {
    case 257: case 263: case 390: return 1;
    case 262: case 264: case 265: case 266: case 267: case 289: return 2;
    case 288: return 3;
    default: return 0;
  }
}

}  // namespace

int MaxGameScore(int32_t type, const SequenceGames& games) {
  switch (ScoreClass(type, games)) {
    case 1: return 128;
    case 2: return 144;
    case 3: return 213;
    default: return 208 * games.Packs(type);
  }
}

int UnplayedGameScore(int32_t type, const SequenceGames& games) {
  switch (ScoreClass(type, games)) {
    case 1: return -32;
    case 2: return -36;
    case 3: return -47;
    default: return -52 * games.Packs(type);
  }
}

// ---- Records ----------------------------------------------------------------------------------------

std::array<uint8_t, TSequenceGameRec::kSize> TSequenceGameRec::ToBytes() const {
  ByteWriter w;
  w.I32(sequenceID);
  w.I32(sgNumber);
  w.I32(orderNum);
  w.I32(snumber);
  w.I32(gnumber);
  w.ShortString(Player, 20);
  w.U8(status);
  w.I32(score);
  w.I32(moves);
  w.F64(started_time);
  w.F64(play_time);
  w.ShortString(Comment, 40);
  w.I32(ID);
  w.I32(CurrentSession);
  return w.Record<kSize>();
}

TSequenceGameRec TSequenceGameRec::FromBytes(std::span<const uint8_t, kSize> bytes) {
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

template <typename S, typename IO>
void VisitSequenceStat(S& s, IO& io) {
  io.Word(s.SequenceID);
  io.Pad(2);
  io.Int(s.PositionID);
  io.Str(s.player);
  for (auto* w : {&s.looses, &s.wins, &s.Today_looses, &s.today_wins, &s.Session_looses, &s.Session_wins}) io.Word(*w);
  for (auto* i : {&s.Score, &s.Today_Score, &s.Session_Score}) io.Int(*i);
  for (auto* d : {&s.TodayDate, &s.BestTime, &s.PrevBestTime, &s.TodayBestTime, &s.PrevTodayBestTime, &s.SessionBestTime,
                  &s.PrevSessionBestTime})
    io.Double(*d);
  for (auto* i : {&s.HighestScore, &s.HighestScoreToday, &s.HighestScoreSession, &s.PrevHighestScore,
                  &s.PrevHighestScoreToday, &s.PrevHighestScoreSession, &s.LowestScore, &s.LowestScoreToday,
                  &s.LowestScoreSession})
    io.Int(*i);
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

int32_t WrapAdd(int32_t a, int64_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(static_cast<int32_t>(b)));
}

}  // namespace

TSequenceStat TSequenceStat::Fresh(uint16_t sequenceID, std::string_view player, double today) {
  TSequenceStat s;
  s.SequenceID = sequenceID;
  s.player = std::string(player);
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
  ++s.wins, ++s.today_wins, ++s.Session_wins;
  s.TotalWinMoves = WrapAdd(s.TotalWinMoves, moves);
  s.TodayTotalWinMoves = WrapAdd(s.TodayTotalWinMoves, moves);
  s.SessionTotalWinMoves = WrapAdd(s.SessionTotalWinMoves, moves);
  s.Score = WrapAdd(s.Score, score);
  s.Today_Score = WrapAdd(s.Today_Score, score);
  s.Session_Score = WrapAdd(s.Session_Score, score);
  s.PrevBestTime = s.BestTime;
  s.PrevTodayBestTime = s.TodayBestTime;
  s.PrevSessionBestTime = s.SessionBestTime;
  for (double* t : {&s.BestTime, &s.TodayBestTime, &s.SessionBestTime})
    if (*t == 0 || *t > time) *t = time;
  s.PrevHighestScore = s.HighestScore;
  s.PrevHighestScoreToday = s.HighestScoreToday;
  s.PrevHighestScoreSession = s.HighestScoreSession;
  for (int32_t* h : {&s.HighestScore, &s.HighestScoreToday, &s.HighestScoreSession})
    if (score > *h) *h = score;
  for (int32_t* l : {&s.LowestScore, &s.LowestScoreToday, &s.LowestScoreSession})
    if (score < *l) *l = score;
  for (uint16_t* m : {&s.MinWinMoves, &s.TodayMinWinMoves, &s.SessionMinWinMoves})
    if (*m == 0 || *m > moves) *m = static_cast<uint16_t>(moves);
  for (uint16_t* m : {&s.MaxWinMoves, &s.TodayMaxWinMoves, &s.SessionMaxWinMoves})
    if (*m < moves) *m = static_cast<uint16_t>(moves);
  WinStreakAndMax(s.MaxWonStreak, s.CurrentStreak, s.StreakStatus);
  WinStreakAndMax(s.TodayMaxWonStreak, s.TodayCurrentStreak, s.TodayStreakStatus);
  WinStreakAndMax(s.SessionMaxWonStreak, s.SessionCurrentStreak, s.SessionStreakStatus);
}

void ApplyLostRun(TSequenceStat& s, int32_t score) {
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

std::vector<TSequenceGameRec> DecodeSequenceGameRecs(std::span<const uint8_t> bytes) {
  std::vector<TSequenceGameRec> out;
  const std::size_t n = bytes.size() / TSequenceGameRec::kSize;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    out.push_back(TSequenceGameRec::FromBytes(bytes.subspan(i * TSequenceGameRec::kSize).first<TSequenceGameRec::kSize>()));
  return out;
}

std::vector<TSequenceStat> DecodeSequenceStats(std::span<const uint8_t> bytes) {
  std::vector<TSequenceStat> out;
  const std::size_t n = bytes.size() / TSequenceStat::kSize;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    out.push_back(TSequenceStat::FromBytes(bytes.subspan(i * TSequenceStat::kSize).first<TSequenceStat::kSize>()));
  return out;
}

// ---- Game list text ------------------------------------------------------------------------------------

std::string JoinGameList(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) out += ',';
    const std::string& n = names[i];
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

std::vector<std::string> SplitGameList(std::string_view text) {
  std::vector<std::string> out;
  std::size_t p = 0;
  const std::size_t n = text.size();
  auto blank = [&](std::size_t i) { return i < n && static_cast<unsigned char>(text[i]) <= ' '; };
  while (blank(p)) ++p;
  while (p < n) {
    std::string s;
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
      while (p < n && static_cast<unsigned char>(text[p]) > ' ' && text[p] != ',') s += text[p++];
    }
    out.push_back(std::move(s));
    while (blank(p)) ++p;
    if (p < n && text[p] == ',') {
      if (p + 1 == n) out.emplace_back();
      do ++p;
      while (blank(p));
    }
  }
  return out;
}

// ---- Custom sequences file -----------------------------------------------------------------------------

std::vector<uint8_t> EncodeCustomSequences(const std::vector<const TSequenceRec*>& sequences) {
  ByteWriter w;
  w.I32(kCustomSeqFileMagic);
  w.I32(static_cast<int32_t>(sequences.size()));
  for (const TSequenceRec* s : sequences) {
    w.I32(kCustomSeqEntryStart);
    w.ShortString(s->name, 100);
    w.ShortString(s->nameRu, 100);
    w.U16(s->id);
    const std::u16string text = Utf8ToUtf16(JoinGameList(s->GamesList));
    w.I32(static_cast<int32_t>(text.size()));
    for (char16_t c : text) w.U16(c);
    w.I32(kCustomSeqEntryEnd);
  }
  return w.Take();
}

std::vector<TSequenceRec> DecodeCustomSequences(std::span<const uint8_t> bytes, bool* intact) {
  std::vector<TSequenceRec> out;
  if (intact) *intact = false;
  ByteReader r(bytes);
  if (r.I32() != kCustomSeqFileMagic || !r.ok()) return out;
  const int32_t count = r.I32();
  if (intact) *intact = r.ok() && count >= 0;
  for (int32_t i = 0; i < count && r.ok(); ++i) {
    if (r.I32() != kCustomSeqEntryStart || !r.ok()) break;
    TSequenceRec s;
    s.name = r.ShortString(100);
    s.nameRu = r.ShortString(100);
    s.id = r.U16();
    const int32_t len = r.I32();
    // The length is checked against what the file holds before anything is allocated.
    if (!r.ok() || len < 0 || static_cast<uint64_t>(len) * 2 + 4 > r.remaining()) break;
    std::u16string text;
    text.reserve(static_cast<std::size_t>(len));
    for (int32_t k = 0; k < len; ++k) text += static_cast<char16_t>(r.U16());
    if (r.I32() != kCustomSeqEntryEnd || !r.ok()) break;
    s.GamesList = SplitGameList(Utf16ToUtf8(text));
    // A custom sequence has a custom number and at least one game (the writer stops at one without):
    // anything else is a damaged entry, skipped so that it cannot stand in for a built-in sequence or
    // make the next write drop the entries after it.
    if (!s.IsCustom() || s.GamesList.empty()) continue;
    out.push_back(std::move(s));
  }
  if (intact && static_cast<int64_t>(out.size()) != count) *intact = false;
  return out;
}

std::array<uint8_t, SequenceAutoSave::kSize> SequenceAutoSave::ToBytes() const {
  ByteWriter w;
  w.I32(kAutoSaveSequenceMagic);
  w.U16(id);
  w.U16(CurrentGameIndex);
  w.I32(GameType);
  w.I32(FirstGameShuffleNumber);
  return w.Record<kSize>();
}

// ---- Manager --------------------------------------------------------------------------------------------

TSequenceGameRec BuildSequenceGameRec(const TSequenceRec* s, const TLogRecord& game);

std::string SequenceContext::CurrentPlayer() const {
  if (!players || players->Count() == 0) return std::string(kDefaultPlayerName);
  return players->CurrentName();
}

namespace {

struct BuiltIn {
  const char* name;
  uint16_t id;
  const char* nameRu;
  std::vector<const char*> games;
};

const std::vector<BuiltIn>& BuiltInSequences() {
  static const std::vector<BuiltIn> list = {
      {"Easy Games", 1, "Простые пасьянсы", {"Carpet", "Martha", "Spanish Patience", "Arizona", "Thumb and Pouch"}},
      {"Fan", 5, "Веер", {"Alternative", "Demon Fan", "Troika", "Trefoil", "Fan"}},
      {"Forty Thieves", 2, "Сорок Разбойников", {"Ali Baba", "Number Ten", "Forty Thieves"}},
      {"Freecell", 0, "Свободная ячейка", {"FreeCell", "Penguin", "Seahaven Towers"}},
      {"Klondike", 4, "Клондайк", {"Klondike", "Klondike II", "Australian Patience", "Seven Devils", "Downhill"}},
      {"Original", 6, "Оригинальные",
       {"Topsy-Turvy Queens", "Braid", "Twelve Sleeping Maids", "Austerlitz", "Granny's Patience"}},
      {"Spider", 3, "Паук", {"Black Widow", "Scorpion", "Spiderette", "Tarantula", "Spider"}},
  };
  return list;
}

std::string TrimBlanks(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return std::string(s.substr(b, e - b));
}

// The working copy of the played-sequences file while it is written ("tolvarseq.tmp").
std::filesystem::path TempBeside(const std::filesystem::path& file) {
  return file.parent_path() / (file.stem().string() + ".tmp");
}

}  // namespace

TSequenceManager::TSequenceManager(std::filesystem::path playedSequencesFile, std::filesystem::path customSequencesFile,
                                   SequenceContext ctx)
    : context(ctx), PlayedSequencesFile(std::move(playedSequencesFile)), CustomSequencesFile(std::move(customSequencesFile)) {
  for (const BuiltIn& b : BuiltInSequences()) {
    auto s = std::make_unique<TSequenceRec>();
    s->name = b.name;
    s->nameRu = b.nameRu;
    s->id = b.id;
    for (const char* g : b.games) s->GamesList.emplace_back(g);
    sequences_.push_back(std::move(s));
  }
  LoadCustomSequences();
  ResetPlayedSequencesDayAndSession();
}

TSequenceManager::~TSequenceManager() { SaveCustomSequences(); }

void TSequenceManager::LoadCustomSequences() {
  if (!FileExists(CustomSequencesFile)) return;
  bool intact = false;
  auto bytes = ReadWholeFile(CustomSequencesFile);
  if (bytes)
    for (TSequenceRec& s : DecodeCustomSequences(*bytes, &intact))
      sequences_.push_back(std::make_unique<TSequenceRec>(std::move(s)));
  if (!intact && context.messages) context.messages->FileDamaged(CustomSequencesFile);
}

bool TSequenceManager::SaveCustomSequences() const {
  std::vector<const TSequenceRec*> customs;
  for (const auto& s : sequences_) {
    if (!s->IsCustom()) continue;
    if (s->GamesList.empty()) break;  // writing stops at a sequence without games
    customs.push_back(s.get());
  }
  return WriteFileAtomic(CustomSequencesFile, EncodeCustomSequences(customs));
}

void TSequenceManager::ResetPlayedSequencesDayAndSession() {
  if (!FileExists(PlayedSequencesFile)) return;
  try {
    TRecordStream s(PlayedSequencesFile, TSequenceStat::kSize, RecordStreamMode::ReadWrite,
                    TempBeside(PlayedSequencesFile));
    std::array<uint8_t, TSequenceStat::kSize> buf{};
    while (s.GetCurRec() <= s.GetNumRecs()) {
      s.ReadRec(buf);
      TSequenceStat st = TSequenceStat::FromBytes(buf);
      ResetSequenceDayAndSession(st, context.today);
      s.PreviousRec();
      s.WriteRec(st.ToBytes());
    }
    s.Commit();
  } catch (const ERecordStream&) {
  }
}

void TSequenceManager::SetCurrentSequence(TSequenceRec* sequence) {
  current_ = sequence;
  CurrentSequenceGameRecList = sequence ? FreshGameRecList(*sequence) : std::vector<TSequenceGameRec>{};
}

void TSequenceManager::ResetCurrentGameIndex() {
  JustStarted = true;
  isTerminated = false;
  if (current_) current_->CurrentGameIndex = 0;
}

void TSequenceManager::StartSequence(TSequenceRec* sequence) {
  SetCurrentSequence(sequence);
  isActive = sequence != nullptr;
  ResetCurrentGameIndex();
}

int32_t TSequenceManager::GetCurrentGameType() const {
  if (!current_ || current_->CurrentGameIndex >= current_->GamesList.size()) return -1;
  return context.games ? context.games->TypeOfName(current_->GamesList[current_->CurrentGameIndex]) : -1;
}

int32_t TSequenceManager::SetNextGameType() {
  if (!current_ || current_->CurrentGameIndex + 1 >= static_cast<int>(current_->GamesList.size())) return -1;
  ++current_->CurrentGameIndex;
  return GetCurrentGameType();
}

int32_t TSequenceManager::GetGameType() {
  const int32_t t = JustStarted ? GetCurrentGameType() : SetNextGameType();
  JustStarted = false;
  return t;
}

int TSequenceManager::CurrentGameIndex() const { return current_ ? current_->CurrentGameIndex : 0; }

bool TSequenceManager::CurrentGameIsLastInSequence() const {
  return current_ && current_->CurrentGameIndex + 1 == static_cast<int>(current_->GamesList.size());
}

void TSequenceManager::SetFirstGameShuffleNumber(int32_t shuffle) {
  if (current_) current_->FirstGameShuffleNumber = shuffle;
}

std::vector<TSequenceGameRec> TSequenceManager::FreshGameRecList(const TSequenceRec& sequence) const {
  std::vector<TSequenceGameRec> list;
  const std::string player = CutToAnsi(context.CurrentPlayer(), 20);
  for (std::size_t i = 0; i < sequence.GamesList.size(); ++i) {
    TSequenceGameRec g;
    g.orderNum = static_cast<int32_t>(i);
    g.snumber = context.games ? context.games->TypeOfName(sequence.GamesList[i]) : -1;
    g.Player = player;
    g.score = kNotPlayedScore;
    list.push_back(std::move(g));
  }
  return list;
}

void TSequenceManager::FillUnplayedCurrentSequenceGameRecList() {
  for (auto& g : CurrentSequenceGameRecList) {
    if (g.score != kNotPlayedScore) continue;
    g.score = context.games ? UnplayedGameScore(g.snumber, *context.games) : 0;
    g.play_time = 0;
    g.moves = 0;
    g.status = 0;
    g.gnumber = 0;
  }
}

int32_t TSequenceManager::GetScoreForSequenceGameRecList(const std::vector<TSequenceGameRec>& list) const {
  int32_t sum = 0;
  for (const auto& g : list)
    sum = WrapAdd(sum, g.score == kNotPlayedScore && context.games ? UnplayedGameScore(g.snumber, *context.games) : g.score);
  return sum;
}

int32_t TSequenceManager::GetMovesForSequenceGameRecList(const std::vector<TSequenceGameRec>& list) const {
  int32_t sum = 0;
  for (const auto& g : list) sum = WrapAdd(sum, g.moves);
  return sum;
}

double TSequenceManager::GetTimeForSequenceGameRecList(const std::vector<TSequenceGameRec>& list) const {
  double sum = 0;
  for (const auto& g : list) sum += g.play_time;
  return sum;
}

bool TSequenceManager::AllGamesInCurrentSequenceAreWon() const {
  if (CurrentSequenceGameRecList.empty()) return false;
  return std::all_of(CurrentSequenceGameRecList.begin(), CurrentSequenceGameRecList.end(),
                     [](const TSequenceGameRec& g) { return g.status == 1; });
}

int TSequenceManager::MaxSequenceScore(const TSequenceRec& sequence) const {
  int sum = 0;
  if (!context.games) return 0;
  for (const auto& name : sequence.GamesList) sum += MaxGameScore(context.games->TypeOfName(name), *context.games);
  return sum;
}

void TSequenceManager::RecordFinishedGame(const TLogRecord& game, bool counts) {
  if (!current_) return;
  const TSequenceGameRec rec = BuildSequenceGameRec(current_, game);
  const auto pos = static_cast<std::size_t>(rec.orderNum);
  if (rec.orderNum >= 0 && pos < CurrentSequenceGameRecList.size() && CurrentSequenceGameRecList[pos].snumber == rec.snumber)
    CurrentSequenceGameRecList[pos] = rec;
  if (SequenceLogManager) SequenceLogManager->AddtoLog(rec);

  const bool won = game.status == 1;
  const bool ends = CurrentGameIsLastInSequence() || (!won && isTerminated);
  if (!ends || !counts) return;
  const bool runWon = won && AllGamesInCurrentSequenceAreWon();
  TSequenceStat st = LoadSequenceStat(*current_, rec.Player);
  const int32_t score = GetScoreForSequenceGameRecList(CurrentSequenceGameRecList);
  if (runWon)
    ApplyWonRun(st, score, GetMovesForSequenceGameRecList(CurrentSequenceGameRecList),
                GetTimeForSequenceGameRecList(CurrentSequenceGameRecList));
  else
    ApplyLostRun(st, score);
  ReplaceSequenceStat(st, *current_, rec.Player);
}

TSequenceStat TSequenceManager::LoadSequenceStat(const TSequenceRec& sequence, std::string_view player) const {
  try {
    TRecordStream s(PlayedSequencesFile, TSequenceStat::kSize, RecordStreamMode::ReadOnly);
    std::array<uint8_t, TSequenceStat::kSize> buf{};
    while (s.GetCurRec() <= s.GetNumRecs()) {
      const int64_t pos = s.GetCurRec() - 1;
      s.ReadRec(buf);
      TSequenceStat st = TSequenceStat::FromBytes(buf);
      if (st.player == player && st.SequenceID == sequence.id) {
        st.PositionID = static_cast<int32_t>(pos);
        return st;
      }
    }
  } catch (const ERecordStream&) {
  }
  return TSequenceStat::Fresh(sequence.id, player, context.today);
}

void TSequenceManager::ReplaceSequenceStat(TSequenceStat& record, const TSequenceRec& sequence, std::string_view player) {
  const auto temp = TempBeside(PlayedSequencesFile);
  try {
    if (record.PositionID < 0) {
      if (!AppendRecord(PlayedSequencesFile, record.ToBytes(), temp)) return;
    } else {
      if (!FileExists(PlayedSequencesFile)) return;
      TRecordStream s(PlayedSequencesFile, TSequenceStat::kSize, RecordStreamMode::ReadWrite, temp);
      std::array<uint8_t, TSequenceStat::kSize> buf{};
      s.SeekRec(record.PositionID, SeekOrigin::Beginning);
      s.ReadRec(buf);
      if (TSequenceStat::FromBytes(buf).SequenceID != record.SequenceID) return;
      s.PreviousRec();
      s.WriteRec(record.ToBytes());
      s.Commit();
    }
  } catch (const ERecordStream&) {
    return;
  }
  record = LoadSequenceStat(sequence, player);
}

std::vector<TSequenceStat> TSequenceManager::LoadSequenceStatList() const {
  std::vector<TSequenceStat> out;
  if (!context.players) return out;
  for (int p = 0; p < context.players->Count(); ++p)
    for (const auto& s : sequences_) out.push_back(TSequenceStat::Fresh(s->id, context.players->Name(p), context.today));
  auto bytes = ReadWholeFile(PlayedSequencesFile);
  if (!bytes) return out;
  for (const TSequenceStat& st : DecodeSequenceStats(*bytes)) {
    for (auto& e : out) {
      if (e.SequenceID == st.SequenceID && e.player == st.player) {
        e = st;
        break;
      }
    }
  }
  return out;
}

std::vector<TSequenceStat> TSequenceManager::LoadSequenceStatList(std::string_view player) const {
  std::vector<TSequenceStat> out;
  for (const auto& s : sequences_) out.push_back(TSequenceStat::Fresh(s->id, player, context.today));
  auto bytes = ReadWholeFile(PlayedSequencesFile);
  if (!bytes) return out;
  for (const TSequenceStat& st : DecodeSequenceStats(*bytes)) {
    if (st.player != player) continue;
    for (auto& e : out) {
      if (e.SequenceID == st.SequenceID) {
        e = st;
        break;
      }
    }
  }
  return out;
}

std::pair<double, int32_t> TSequenceManager::GetBestTimeAndScoreForAllPlayers(const TSequenceRec& sequence) const {
  double best = 0;
  int32_t score = -10000;
  if (!context.players) return {best, score};
  for (int p = 0; p < context.players->Count(); ++p) {
    const TSequenceStat st = LoadSequenceStat(sequence, context.players->Name(p));
    if (st.BestTime != 0 && (best == 0 || st.BestTime < best)) best = st.BestTime;
    if (st.HighestScore > score) score = st.HighestScore;
  }
  return {best, score};
}

bool TSequenceManager::SaveAutoSaveOnExit(const std::filesystem::path& file) const {
  if (!isActive || !current_) return true;
  SequenceAutoSave a;
  a.id = current_->id;
  a.CurrentGameIndex = current_->CurrentGameIndex;
  const std::size_t i = current_->CurrentGameIndex;
  a.GameType = i < CurrentSequenceGameRecList.size() ? CurrentSequenceGameRecList[i].snumber : -1;
  a.FirstGameShuffleNumber = current_->FirstGameShuffleNumber;
  return WriteFileAtomic(file, a.ToBytes());
}

void TSequenceManager::LoadAutoSaveOnExit(const std::filesystem::path& file, int32_t gameType) {
  if (!FileExists(file)) return;
  if (!ResumeAutoSavedRun(file, gameType)) RemoveFile(file);
}

bool TSequenceManager::ResumeAutoSavedRun(const std::filesystem::path& file, int32_t gameType) {
  auto bytes = ReadFilePrefix(file, SequenceAutoSave::kSize);
  if (!bytes) return false;
  ByteReader r(*bytes);
  if (r.I32() != kAutoSaveSequenceMagic || !r.ok()) return false;
  SequenceAutoSave a;
  a.id = r.U16();
  a.CurrentGameIndex = r.U16();
  a.GameType = r.I32();
  a.FirstGameShuffleNumber = r.I32();
  if (gameType != a.GameType) return false;
  TSequenceRec* s = FindSequenceByID(a.id);
  if (!s) return false;
  // An index past the sequence's end (a damaged file) cannot be resumed.
  if (a.CurrentGameIndex >= s->GamesList.size()) return false;
  s->CurrentGameIndex = a.CurrentGameIndex;
  s->FirstGameShuffleNumber = a.FirstGameShuffleNumber;
  SetCurrentSequence(s);
  if (a.CurrentGameIndex > 0) {
    auto last = SequenceLogManager ? SequenceLogManager->ReadLastSequence() : std::nullopt;
    if (!last || last->empty() || (*last)[0].sgNumber != a.FirstGameShuffleNumber) return false;
    for (std::size_t i = 0; i < last->size() && i < CurrentSequenceGameRecList.size(); ++i)
      CurrentSequenceGameRecList[i] = (*last)[i];
  }
  isActive = true;
  return true;
}

TSequenceRec* TSequenceManager::CreateSequence(std::string_view name, std::string_view nameRu,
                                               const std::vector<int32_t>& gameTypes, uint16_t id) {
  auto s = std::make_unique<TSequenceRec>();
  s->name = CutToAnsi(name, 100);
  s->nameRu = CutToAnsi(nameRu, 100);
  s->id = id;
  for (int32_t t : gameTypes)
    s->GamesList.push_back(context.games ? context.games->NameOfType(t).value_or(std::string()) : std::string());
  sequences_.push_back(std::move(s));
  return sequences_.back().get();
}

uint16_t TSequenceManager::UniqueCustomeSequenceID() const {
  for (uint32_t id = 1001; id <= 0xFFFF; ++id)
    if (NoSequencesWithThisID(static_cast<uint16_t>(id))) return static_cast<uint16_t>(id);
  return 0;
}

bool TSequenceManager::NoSequencesWithThisName(std::string_view name) const {
  const std::string trimmed = TrimBlanks(name);
  return std::none_of(sequences_.begin(), sequences_.end(), [&](const auto& s) { return s->name == trimmed; });
}

bool TSequenceManager::NoSequencesWithThisID(uint16_t id) const {
  return std::none_of(sequences_.begin(), sequences_.end(), [&](const auto& s) { return s->id == id; });
}

TSequenceRec* TSequenceManager::FindSequenceByID(int32_t id) const {
  for (const auto& s : sequences_)
    if (s->id == id) return s.get();
  return nullptr;
}

std::string TSequenceManager::FindSequenceNameByID(int32_t id) const {
  const TSequenceRec* s = FindSequenceByID(id);
  return s ? s->name : std::string();
}

void TSequenceManager::RemoveSequence(TSequenceRec* sequence) { RemoveSequences({sequence}); }

void TSequenceManager::RemoveSequenceesByGameType(int32_t gameType) {
  std::vector<TSequenceRec*> hit;
  for (const auto& s : sequences_) {
    for (const auto& name : s->GamesList) {
      if (context.games && context.games->TypeOfName(name) == gameType) {
        hit.push_back(s.get());
        break;
      }
    }
  }
  if (!hit.empty()) RemoveSequences(hit);
}

void TSequenceManager::RemoveSequences(const std::vector<TSequenceRec*>& sequences) {
  std::vector<uint16_t> ids;
  for (const TSequenceRec* s : sequences)
    if (s) ids.push_back(s->id);
  RemoveSequenceListFromSequenceStat(ids);
  if (SequenceLogManager) SequenceLogManager->RemoveSequenceListFromSequenceLog(ids);
  for (TSequenceRec* s : sequences) {
    if (s == current_) {
      current_ = nullptr;
      CurrentSequenceGameRecList.clear();
      isActive = false;
    }
    std::erase_if(sequences_, [&](const auto& p) { return p.get() == s; });
  }
}

void TSequenceManager::RemoveSequenceListFromSequenceStat(const std::vector<uint16_t>& ids, const std::string* player) {
  int32_t position = 0;
  RewriteRecords<TSequenceStat>(PlayedSequencesFile, TempBeside(PlayedSequencesFile), [&](TSequenceStat& st) {
    const bool listed = std::find(ids.begin(), ids.end(), st.SequenceID) != ids.end();
    if (listed && (!player || st.player == *player)) return false;
    st.PositionID = position++;
    return true;
  });
}

// ---- Sequence log ----------------------------------------------------------------------------------------

TSequenceLogManager::TSequenceLogManager(std::filesystem::path logFile, TSequenceManager& manager,
                                         std::filesystem::path currentSequenceFile)
    : LogFile(std::move(logFile)),
      LogTmpFile(std::filesystem::path(LogFile).replace_extension(".tmp")),
      CurrentSequenceFile(std::move(currentSequenceFile)),
      manager_(manager) {
  manager_.SequenceLogManager = this;
}

TSequenceGameRec TSequenceLogManager::FillSequenceGameRec(const TLogRecord& game) const {
  return BuildSequenceGameRec(manager_.CurrentSequence(), game);
}

TSequenceGameRec BuildSequenceGameRec(const TSequenceRec* s, const TLogRecord& game) {
  TSequenceGameRec r;
  if (s) {
    r.sequenceID = s->id;
    r.sgNumber = s->FirstGameShuffleNumber;
    r.orderNum = s->CurrentGameIndex;
  }
  r.gnumber = game.gnumber;
  r.snumber = game.snumber;
  r.Player = game.Player;
  r.status = game.status;
  r.score = game.score;
  r.moves = game.moves;
  r.started_time = game.started_time;
  r.play_time = game.play_time;
  r.CurrentSession = game.CurrentSession;
  return r;
}

bool TSequenceLogManager::AddtoLog(const TSequenceGameRec& record) {
  return AppendRecord(LogFile, record.ToBytes(), LogTmpFile);
}

std::vector<TSequenceGameRec> TSequenceLogManager::ReadAll() const {
  auto bytes = ReadWholeFile(LogFile);
  return bytes ? DecodeSequenceGameRecs(*bytes) : std::vector<TSequenceGameRec>{};
}

std::vector<TSequenceLogRec> TSequenceLogManager::ReadSequenceLogRecList() {
  std::vector<TSequenceLogRec> result;
  const std::vector<TSequenceGameRec> all = ReadAll();
  const SequenceGames* games = manager_.context.games;
  std::size_t i = 0;
  while (i < all.size()) {
    const TSequenceGameRec& first = all[i];
    const TSequenceRec* seq = manager_.FindSequenceByID(first.sequenceID);
    if (!seq) return result;
    TSequenceLogRec played;
    played.sequenceID = first.sequenceID;
    played.SequenceName = seq->name;
    played.SequenceGameRecList = manager_.FreshGameRecList(*seq);
    bool any = false;
    for (; i < all.size() && all[i].sequenceID == first.sequenceID && all[i].sgNumber == first.sgNumber &&
           all[i].Player == first.Player;
         ++i) {
      const TSequenceGameRec& r = all[i];
      if (r.snumber >= 537 && r.snumber <= 999) return result;
      if (r.snumber >= 1000 && !(games && games->CustomGameExists(r.snumber))) {
        RemoveCustomGameAndReindex(r.snumber);
        return result;
      }
      if (r.orderNum >= 0 && static_cast<std::size_t>(r.orderNum) < played.SequenceGameRecList.size()) {
        played.SequenceGameRecList[static_cast<std::size_t>(r.orderNum)] = r;
        any = true;
      }
      if (r.snumber < 0 || r.snumber > 8000) {
        if (manager_.context.messages) manager_.context.messages->Error(kCorruptedMessage);
        // The damaged log is put aside (not deleted) so that the next reading starts a fresh log.
        std::error_code ec;
        std::filesystem::path aside = LogFile;
        aside += ".corrupt";
        std::filesystem::rename(LogFile, aside, ec);
        return {};
      }
      played.player = r.Player;
      played.CurrentSession = r.CurrentSession;
    }
    if (!any) continue;
    played.sgNumber = first.sgNumber;
    played.TotalMoves = manager_.GetMovesForSequenceGameRecList(played.SequenceGameRecList);
    played.TotalScore = manager_.GetScoreForSequenceGameRecList(played.SequenceGameRecList);
    played.SequencePlayTime = manager_.GetTimeForSequenceGameRecList(played.SequenceGameRecList);
    played.SequencePlayStarted = played.SequenceGameRecList.front().started_time;
    played.status = std::all_of(played.SequenceGameRecList.begin(), played.SequenceGameRecList.end(),
                                [](const TSequenceGameRec& g) { return g.status == 1; });
    result.push_back(std::move(played));
  }
  return result;
}

std::optional<std::vector<TSequenceGameRec>> TSequenceLogManager::ReadLastSequence() const {
  try {
    TRecordStream s(LogFile, TSequenceGameRec::kSize, RecordStreamMode::ReadOnly);
    if (s.GetNumRecs() == 0) return std::nullopt;
    std::array<uint8_t, TSequenceGameRec::kSize> buf{};
    s.Last();
    s.ReadRec(buf);
    const TSequenceGameRec last = TSequenceGameRec::FromBytes(buf);
    const TSequenceRec* seq = manager_.FindSequenceByID(last.sequenceID);
    if (!seq) return std::nullopt;
    std::vector<TSequenceGameRec> list = manager_.FreshGameRecList(*seq);
    if (last.orderNum + 1 == static_cast<int32_t>(seq->GamesList.size()) ||
        last.Player != CutToAnsi(manager_.context.CurrentPlayer(), 20))
      return std::nullopt;
    int64_t at = s.GetNumRecs() - 1;
    while (at >= 0) {
      s.SeekRec(at, SeekOrigin::Beginning);
      s.ReadRec(buf);
      const TSequenceGameRec r = TSequenceGameRec::FromBytes(buf);
      if (r.sequenceID != last.sequenceID || r.sgNumber != last.sgNumber) break;
      if (r.orderNum >= 0 && static_cast<std::size_t>(r.orderNum) < list.size())
        list[static_cast<std::size_t>(r.orderNum)] = r;
      if (r.orderNum == 0) break;
      --at;
    }
    return list;
  } catch (const ERecordStream&) {
    return std::nullopt;
  }
}

TSequenceGameRec TSequenceLogManager::GetCurrentGameState(int32_t shuffle, int32_t score, int32_t moves) const {
  TSequenceGameRec r;
  if (const TSequenceRec* s = manager_.CurrentSequence()) {
    r.sequenceID = s->id;
    r.sgNumber = s->FirstGameShuffleNumber;
    r.orderNum = s->CurrentGameIndex;
  }
  r.snumber = manager_.GetCurrentGameType();
  r.gnumber = shuffle;
  r.Player = CutToAnsi(manager_.context.CurrentPlayer(), 20);
  r.score = score;
  r.moves = moves;
  r.CurrentSession = manager_.context.tolvar_runs;
  return r;
}

void TSequenceLogManager::CompactLog(int64_t maxLog) {
  KeepLastRecords(LogFile, TSequenceGameRec::kSize, maxLog, LogTmpFile);
}

void TSequenceLogManager::RemoveSequenceListFromSequenceLog(const std::vector<uint16_t>& ids, const std::string* player) {
  RewriteRecords<TSequenceGameRec>(LogFile, LogTmpFile, [&](TSequenceGameRec& r) {
    const bool listed = std::find(ids.begin(), ids.end(), r.sequenceID) != ids.end();
    return !(listed && (!player || r.Player == CutToAnsi(*player, 20)));
  });
}

void TSequenceLogManager::RemoveCustomGameAndReindex(int32_t gameType) {
  RewriteRecords<TSequenceGameRec>(LogFile, LogTmpFile, [&](TSequenceGameRec& r) {
    if (gameType == -1 || r.snumber == gameType) return false;
    if (gameType > 999 && r.snumber > gameType) --r.snumber;
    return true;
  });
}

}  // namespace quillon::records
