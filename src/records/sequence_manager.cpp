/*
 * Keeps the list of sequences, built-in ones first and then custom ones read from their file, and
 * drives one run through a sequence. StartSequence begins a run, and GetGameType then hands out
 * each game type in turn. RecordFinishedGame stores each finished game in
 * CurrentSequenceGameRecList and the log, and when the run ends it folds the run's totals into the
 * per-player, per-sequence statistics in the played-sequences file. The auto-save methods write
 * and reread the position of an unfinished run so that it can be resumed after a restart. Removing
 * sequences also drops their statistics and log entries.
 */
#include <algorithm>
#include <set>

#include "catalogue/catalogue.h"
#include "io/binary_io.h"
#include "records/damaged_files.h"
#include "records/record_stream.h"
#include "records/sequences.h"
#include "records/stat_counters.h"

namespace quillon::records {

// ---- Manager --------------------------------------------------------------------------------------------

std::string SequenceContext::CurrentPlayer() const {
  // With no players list, or an empty one, records and statistics are kept under
  // kDefaultPlayerName.
  if (!players || players->Count() == 0) return std::string(kDefaultPlayerName);
  return players->CurrentName();
}

namespace {

// One built-in sequence: its name, a fixed id (0 to 6 here, below the 1001 where custom ids
// start), its Russian name, and its game names in play order.
struct BuiltIn {
  const char* name;
  uint16_t id;
  const char* nameRu;
  std::vector<const char*> games;
};

// Built once on the first call; the constructor copies each entry into a TSequenceRec it owns.
const std::vector<BuiltIn>& BuiltInSequences() {
  static const std::vector<BuiltIn> list = {
      {"Easy Games", 1, "Простые пасьянсы", {"Carpet", "Martha", "Spanish Patience", "Arizona", "Thumb and Pouch"}},
      {"Fan", 5, "Веер", {"Alternative", "Demon Fan", "Troika", "Trefoil", "Fan"}},
      {"Forty Thieves", 2, "Сорок Разбойников", {"Ali Baba", "Number Ten", "Forty Thieves"}},
      {"Freecell", 0, "Свободная ячейка", {"FreeCell", "Penguin", "Seahaven Towers"}},
      {"Klondike", 4, "Клондайк", {"Klondike", "Klondike II", "Australian Patience", "Seven Devils", "Downhill"}},
      {"Original",
       6,
       "Оригинальные",
       {"Topsy-Turvy Queens", "Braid", "Twelve Sleeping Maids", "Austerlitz", "Granny's Patience"}},
      {"Spider", 3, "Паук", {"Black Widow", "Scorpion", "Spiderette", "Tarantula", "Spider"}},
  };
  return list;
}

// Strips leading and trailing bytes up to and including space, so control characters also count as
// blanks: "\t Spider \n" gives "Spider", and an all-blank string gives an empty one.
std::string TrimBlanks(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return std::string(s.substr(b, e - b));
}

// The working copy of the played-sequences file while it is written ("tolvarseq.tmp").
std::filesystem::path TempBeside(const std::filesystem::path& file) {
  // Only the last extension is replaced: "a.b.dat" becomes "a.b.tmp" in the same folder.
  return file.parent_path() / (file.stem().string() + ".tmp");
}

}  // namespace

TSequenceManager::TSequenceManager(std::filesystem::path playedSequencesFile, std::filesystem::path customSequencesFile,
                                   SequenceContext ctx)
    : context(ctx),
      PlayedSequencesFile(std::move(playedSequencesFile)),
      CustomSequencesFile(std::move(customSequencesFile)) {
  // Built-ins go in first, so custom sequences from LoadCustomSequences follow them and keep their
  // file order, which SaveCustomSequences writes back.
  for (const BuiltIn& b : BuiltInSequences()) {
    auto s = std::make_unique<TSequenceRec>();
    s->name = b.name;
    s->nameRu = b.nameRu;
    s->id = b.id;
    for (const char* g : b.games) s->GamesList.emplace_back(g);
    sequences_.push_back(std::move(s));
  }
  // Loaded here so that FindSequenceByID sees custom ids as soon as construction ends; the
  // played-sequences file is then rewritten with its day and session counters reset.
  LoadCustomSequences();
  ResetPlayedSequencesDayAndSession();
}

TSequenceManager::~TSequenceManager() {
  // A last write with no one left to tell: the window's close has written the file and reported a failure.
  (void)SaveCustomSequences();
}

void TSequenceManager::LoadCustomSequences() {
  // Something other than a file in its place holds sequences this start cannot read.
  if (IsNotAFile(CustomSequencesFile)) CustomSequencesWhole = false;
  // A missing file is not damage: nothing is reported and CustomSequencesWhole keeps its value.
  if (!FileExists(CustomSequencesFile)) return;
  // Starts false so that a failed read is reported as damage, just like a bad header or a skipped
  // entry.
  bool intact = false;
  auto bytes = ReadWholeFile(CustomSequencesFile);
  if (bytes)
    for (TSequenceRec& s : DecodeCustomSequences(*bytes, &intact))
      sequences_.push_back(std::make_unique<TSequenceRec>(std::move(s)));
  // Entries read before the damage are kept. CustomSequencesWhole being false later lets
  // ResumeAutoSavedRun treat a missing custom id as possibly lost rather than stale.
  if (!intact) {
    CustomSequencesWhole = false;
    if (context.messages) context.messages->FileDamaged(CustomSequencesFile);
  }
}

bool TSequenceManager::SaveCustomSequences() const {
  // Only custom sequences are written, in their order in sequences_; the constructor rebuilds the
  // built-ins each time.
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
  const auto bytes = ReadWholeFile(PlayedSequencesFile);
  // A failed read leaves intact false, so with a messages sink the file is reported as damaged but
  // then left unwritten by the check below.
  bool intact = false;
  std::vector<TSequenceStat> stats = bytes ? DecodeSequenceStats(*bytes, &intact) : std::vector<TSequenceStat>{};
  // A damaged file is copied aside before it is written again with the records read before its damage;
  // with no one to tell, it is left as it is.
  if (!intact) {
    if (!context.messages) return;
    context.messages->FileDamaged(PlayedSequencesFile);
  }
  if (!bytes) return;
  ByteWriter out;
  // Every record read is rewritten, those of other players included, with its day and session
  // counters reset against context.today.
  for (TSequenceStat& st : stats) {
    ResetSequenceDayAndSession(st, context.today);
    out.Bytes(st.ToBytes());
  }
  (void)WriteFileAtomic(PlayedSequencesFile, out.bytes(), TempBeside(PlayedSequencesFile));  // errors are silent
}

// Replaces the game-record list with a fresh one, so results of an earlier run are dropped; a null
// sequence leaves the list empty.
void TSequenceManager::SetCurrentSequence(TSequenceRec* sequence) {
  current_ = sequence;
  CurrentSequenceGameRecList = sequence ? FreshGameRecList(*sequence) : std::vector<TSequenceGameRec>{};
}

// JustStarted makes the next GetGameType return the game at index 0 instead of moving past it.
void TSequenceManager::ResetCurrentGameIndex() {
  JustStarted = true;
  isTerminated = false;
  if (current_) current_->CurrentGameIndex = 0;
}

void TSequenceManager::StartSequence(TSequenceRec* sequence) {
  SetCurrentSequence(sequence);
  // A null sequence leaves the manager inactive with no current sequence.
  isActive = sequence != nullptr;
  ResetCurrentGameIndex();
}

int32_t TSequenceManager::GetCurrentGameType() const {
  // Returns -1 when there is no sequence, when the index is past the end, or when there is no
  // games catalogue; otherwise it returns the catalogue's type for the game name at the index.
  if (!current_ || current_->CurrentGameIndex >= current_->GamesList.size()) return -1;
  return context.games ? context.games->TypeOfName(current_->GamesList[current_->CurrentGameIndex]) : -1;
}

int32_t TSequenceManager::SetNextGameType() {
  // At the last game the index stays where it is and -1 is returned, so a finished run keeps
  // pointing at its last game.
  if (!current_ || current_->CurrentGameIndex + 1 >= static_cast<int>(current_->GamesList.size())) return -1;
  ++current_->CurrentGameIndex;
  return GetCurrentGameType();
}

int32_t TSequenceManager::GetGameType() {
  // For a three-game sequence, successive calls after StartSequence return the types at index 0, 1
  // and 2, then -1.
  const int32_t t = JustStarted ? GetCurrentGameType() : SetNextGameType();
  JustStarted = false;
  return t;
}

// Also zero without a current sequence, so callers cannot tell that case from the first game.
int TSequenceManager::CurrentGameIndex() const { return current_ ? current_->CurrentGameIndex : 0; }

bool TSequenceManager::CurrentGameIsLastInSequence() const {
  // False for an empty sequence and when there is no current one.
  return current_ && current_->CurrentGameIndex + 1 == static_cast<int>(current_->GamesList.size());
}

void TSequenceManager::SetFirstGameShuffleNumber(int32_t shuffle) {
  if (current_) current_->FirstGameShuffleNumber = shuffle;
}

std::vector<TSequenceGameRec> TSequenceManager::FreshGameRecList(const TSequenceRec& sequence) const {
  std::vector<TSequenceGameRec> list;
  // The player is cut to 20 characters, the width of the Player short string in a saved record and
  // the same cut Summary uses to look up statistics.
  const std::string player = CutToAnsi(context.CurrentPlayer(), 20);
  for (std::size_t i = 0; i < sequence.GamesList.size(); ++i) {
    TSequenceGameRec g;
    g.orderNum = static_cast<int32_t>(i);
    // Each slot keeps its game type, which RecordFinishedGame checks before replacing the slot;
    // kNotPlayedScore marks a game not played yet.
    g.snumber = context.games ? context.games->TypeOfName(sequence.GamesList[i]) : -1;
    g.Player = player;
    g.score = kNotPlayedScore;
    list.push_back(std::move(g));
  }
  return list;
}

void TSequenceManager::FillUnplayedCurrentSequenceGameRecList() {
  for (auto& g : CurrentSequenceGameRecList) {
    // Played games keep their records. Each unplayed one gets its pack's penalty score and zeroed
    // time, moves, status and game number.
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
  // An unplayed game adds its penalty instead of the kNotPlayedScore marker when a catalogue is
  // present, e.g. -52 for a one-pack game outside the short-pack table.
  for (const auto& g : list)
    sum = WrapAdd(sum,
                  g.score == kNotPlayedScore && context.games ? UnplayedGameScore(g.snumber, *context.games) : g.score);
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
  // An empty list does not count as all won, so a run with no records is never recorded as a win.
  if (CurrentSequenceGameRecList.empty()) return false;
  return std::all_of(CurrentSequenceGameRecList.begin(), CurrentSequenceGameRecList.end(),
                     [](const TSequenceGameRec& g) { return g.status == 1; });
}

int TSequenceManager::MaxSequenceScore(const TSequenceRec& sequence) const {
  int sum = 0;
  // Without a catalogue the maximum is zero; otherwise the games' maximums are summed, e.g. 208 +
  // 416 for a one-pack and a two-pack game outside the short-pack table.
  if (!context.games) return 0;
  for (const auto& name : sequence.GamesList) sum += MaxGameScore(context.games->TypeOfName(name), *context.games);
  return sum;
}

void TSequenceManager::RecordFinishedGame(const TLogRecord& game, bool counts) {
  // Without a current sequence the game is neither logged nor counted.
  if (!current_) return;
  const TSequenceGameRec rec = BuildSequenceGameRec(current_, game);
  const auto pos = static_cast<std::size_t>(rec.orderNum);
  // The slot is replaced only when the order number is in range and the slot holds the same game
  // type; a record that fits no slot still reaches the log.
  if (rec.orderNum >= 0 && pos < CurrentSequenceGameRecList.size() &&
      CurrentSequenceGameRecList[pos].snumber == rec.snumber)
    CurrentSequenceGameRecList[pos] = rec;
  if (SequenceLogManager) SequenceLogManager->AddtoLog(rec);

  const bool won = game.status == 1;
  // A run ends at its last game, or at a lost game once it was terminated; after termination, a
  // won game ends it only when it is the last game.
  const bool ends = CurrentGameIsLastInSequence() || (!won && isTerminated);
  // With counts false the game stays out of the statistics even when the run ends.
  if (!ends || !counts) return;
  // A run is won only if this game is won and, after the replacement above, every slot shows
  // status 1.
  const bool runWon = won && AllGamesInCurrentSequenceAreWon();
  TSequenceStat st = LoadSequenceStat(*current_, rec.Player);
  // Unplayed games add their penalty to the score, which matters for a lost run.
  const int32_t score = GetScoreForSequenceGameRecList(CurrentSequenceGameRecList);
  if (runWon)
    ApplyWonRun(st, score, GetMovesForSequenceGameRecList(CurrentSequenceGameRecList),
                GetTimeForSequenceGameRecList(CurrentSequenceGameRecList));
  else
    ApplyLostRun(st, score);
  // Writes the updated record back in place, or appends it when it has no position yet.
  ReplaceSequenceStat(st, *current_, rec.Player);
}

TSequenceStat TSequenceManager::LoadSequenceStat(const TSequenceRec& sequence, std::string_view player) const {
  try {
    // Any ERecordStream thrown while opening or reading falls through to a fresh record below.
    TRecordStream s(PlayedSequencesFile, TSequenceStat::kSize, RecordStreamMode::ReadOnly);
    std::array<uint8_t, TSequenceStat::kSize> buf{};
    while (s.GetCurRec() <= s.GetNumRecs()) {
      // PositionID gets the zero-based index, one below the stream's current record number before
      // the read, which ReplaceSequenceStat passes to SeekRec from the beginning.
      const int64_t pos = s.GetCurRec() - 1;
      s.ReadRec(buf);
      if (!SequenceStatIsWhole(buf)) break;  // nothing after damage is trusted
      TSequenceStat st = TSequenceStat::FromBytes(buf);
      // The first whole record for this player and sequence is returned.
      if (st.player == player && st.SequenceID == sequence.id) {
        st.PositionID = static_cast<int32_t>(pos);
        return st;
      }
    }
  } catch (const ERecordStream&) {
  }
  // Fresh records carry PositionID -1, so ReplaceSequenceStat appends them.
  return TSequenceStat::Fresh(sequence.id, player, context.today);
}

void TSequenceManager::ReplaceSequenceStat(TSequenceStat& record, const TSequenceRec& sequence,
                                           std::string_view player) {
  const auto temp = TempBeside(PlayedSequencesFile);
  try {
    // A record never found in the file is appended through the temp file.
    if (record.PositionID < 0) {
      if (!AppendRecord(PlayedSequencesFile, record.ToBytes(), temp)) return;
    } else {
      if (!FileExists(PlayedSequencesFile)) return;
      TRecordStream s(PlayedSequencesFile, TSequenceStat::kSize, RecordStreamMode::ReadWrite, temp);
      std::array<uint8_t, TSequenceStat::kSize> buf{};
      s.SeekRec(record.PositionID, SeekOrigin::Beginning);
      s.ReadRec(buf);
      // Positions shift when RemoveSequenceListFromSequenceStat drops records, so the slot must
      // still hold the same sequence ID or nothing is written.
      if (TSequenceStat::FromBytes(buf).SequenceID != record.SequenceID) return;
      // ReadRec moved past the record, so the stream steps back and the write lands on it.
      s.PreviousRec();
      s.WriteRec(record.ToBytes());
      s.Commit();
    }
  } catch (const ERecordStream&) {
    // When any step throws, the caller's record is left as it was.
    return;
  }
  // Reread so that the caller's record carries the position it now has in the file, after an
  // append as well.
  record = LoadSequenceStat(sequence, player);
}

std::vector<TSequenceStat> TSequenceManager::LoadSequenceStatList() const {
  std::vector<TSequenceStat> out;
  if (!context.players) return out;
  // One fresh entry per player and sequence comes first, so pairs never played still show as
  // zeroed rows; decoded records then replace them.
  for (int p = 0; p < context.players->Count(); ++p)
    for (const auto& s : sequences_)
      out.push_back(TSequenceStat::Fresh(s->id, context.players->Name(p), context.today));
  auto bytes = ReadWholeFile(PlayedSequencesFile);
  if (!bytes) return out;
  // Decoding stops at the first damaged record. Records for sequences or players not in the lists
  // are dropped, and a later record for the same pair replaces an earlier one.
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
  // Same as above for one player: every sequence gets a fresh entry, and this player's stored
  // records replace them.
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
  // A BestTime of 0 means no won run and is skipped: times 0, 120 and 90 give 90. The score starts
  // at -10000, the kNoBestScore the views show as dashes.
  int32_t score = -10000;
  if (!context.players) return {best, score};
  for (int p = 0; p < context.players->Count(); ++p) {
    // Each player costs one scan of the played-sequences file.
    const TSequenceStat st = LoadSequenceStat(sequence, context.players->Name(p));
    if (st.BestTime != 0 && (best == 0 || st.BestTime < best)) best = st.BestTime;
    if (st.HighestScore > score) score = st.HighestScore;
  }
  return {best, score};
}

bool TSequenceManager::SaveAutoSaveOnExit(const std::filesystem::path& file) const {
  // With no active run there is nothing to resume, and success is reported without writing.
  if (!isActive || !current_) return true;
  SequenceAutoSave a;
  a.id = current_->id;
  a.CurrentGameIndex = current_->CurrentGameIndex;
  const std::size_t i = current_->CurrentGameIndex;
  // The game type comes from the record list, -1 when the index has no slot; ResumeAutoSavedRun
  // compares it with the game on the table.
  a.GameType = i < CurrentSequenceGameRecList.size() ? CurrentSequenceGameRecList[i].snumber : -1;
  a.FirstGameShuffleNumber = current_->FirstGameShuffleNumber;
  return WriteFileAtomic(file, a.ToBytes());
}

namespace {
std::optional<SequenceAutoSave> ReadSequenceAutoSave(const std::filesystem::path& file) {
  // One byte more than a run file holds, so that a longer file is not taken for one.
  const auto bytes = ReadFilePrefix(file, SequenceAutoSave::kSize + 1);
  return bytes ? DecodeSequenceAutoSave(*bytes) : std::nullopt;
}
}  // namespace

void TSequenceManager::CheckAutoSaveFile(const std::filesystem::path& file) {
  // Only a file that exists and cannot be decoded is reported; a valid one is left alone.
  if (FileExists(file) && !ReadSequenceAutoSave(file) && context.messages) context.messages->FileDamaged(file);
}

void TSequenceManager::KeepUnusedAutoSaveFile(const std::filesystem::path& file) {
  // Without a messages sink the file is neither reported nor marked as kept.
  if (!FileExists(file) || !context.messages) return;
  if (!ReadSequenceAutoSave(file)) {
    context.messages->FileDamaged(file);
    return;
  }
  context.messages->FileUnused(file);
  // Set only after the player has been told of the kept file.
  RunFileKept = true;
}

void TSequenceManager::LoadAutoSaveOnExit(const std::filesystem::path& file, int32_t gameType) {
  if (!FileExists(file)) return;
  const std::optional<SequenceAutoSave> a = ReadSequenceAutoSave(file);
  if (!a) {
    // Told and copied aside; the close replaces or removes it.
    if (context.messages) context.messages->FileDamaged(file);
    return;
  }
  // Resumed needs nothing more. DependsOnDamage keeps the file, since what it needs may sit in a
  // damaged file. Damaged is reported, and Stale is deleted.
  switch (ResumeAutoSavedRun(*a, gameType)) {
    case Resume::Resumed: break;
    case Resume::DependsOnDamage: KeepUnusedAutoSaveFile(file); break;
    case Resume::Damaged:
      if (context.messages) context.messages->FileDamaged(file);
      break;
    case Resume::Stale: RemoveFile(file); break;
  }
}

TSequenceManager::Resume TSequenceManager::ResumeAutoSavedRun(const SequenceAutoSave& a, int32_t gameType) {
  // A run file beside another game is left by a crash between the close's two writes.
  if (gameType != a.GameType) return Resume::Stale;
  TSequenceRec* s = FindSequenceByID(a.id);
  // A missing custom id (above 1000) may lie in the damaged part of the custom file, so the file
  // is kept; otherwise the run file points at nothing and is stale.
  if (!s) return a.id > 1000 && !CustomSequencesWhole ? Resume::DependsOnDamage : Resume::Stale;
  // An index past the sequence's end cannot be resumed.
  if (a.CurrentGameIndex >= s->GamesList.size()) return Resume::Damaged;
  // Index and shuffle are set before SetCurrentSequence, which rebuilds the record list from the
  // sequence.
  s->CurrentGameIndex = a.CurrentGameIndex;
  s->FirstGameShuffleNumber = a.FirstGameShuffleNumber;
  SetCurrentSequence(s);
  // Games before the saved index are restored from the last sequence in the log, which must start
  // with the same first-game shuffle number. A mismatch is put down to damage only when the log is
  // not whole.
  if (a.CurrentGameIndex > 0) {
    auto last = SequenceLogManager ? SequenceLogManager->ReadLastSequence() : std::nullopt;
    if (!last || last->empty() || (*last)[0].sgNumber != a.FirstGameShuffleNumber)
      return SequenceLogManager && !SequenceLogManager->LogWhole ? Resume::DependsOnDamage : Resume::Stale;
    // Copies no more records than either list holds.
    for (std::size_t i = 0; i < last->size() && i < CurrentSequenceGameRecList.size(); ++i)
      CurrentSequenceGameRecList[i] = (*last)[i];
  }
  isActive = true;
  return Resume::Resumed;
}

TSequenceRec* TSequenceManager::CreateSequence(std::string_view name, std::string_view nameRu,
                                               const std::vector<int32_t>& gameTypes, uint16_t id) {
  auto s = std::make_unique<TSequenceRec>();
  // Names are cut to 100 characters, the width they get in the custom sequences file.
  s->name = CutToAnsi(name, 100);
  s->nameRu = CutToAnsi(nameRu, 100);
  s->id = id;
  for (int32_t t : gameTypes)
    s->GamesList.push_back(context.games ? context.games->NameOfType(t).value_or(std::string()) : std::string());
  sequences_.push_back(std::move(s));
  // The manager owns the sequence; the pointer stays valid until the sequence is removed.
  return sequences_.back().get();
}

uint16_t TSequenceManager::UniqueCustomeSequenceID() const {
  // Counts in uint32_t so the loop ends after 0xFFFF instead of wrapping. Returns the lowest free
  // id from 1001, or 0 when all are taken.
  for (uint32_t id = 1001; id <= 0xFFFF; ++id)
    if (NoSequencesWithThisID(static_cast<uint16_t>(id))) return static_cast<uint16_t>(id);
  return 0;
}

bool TSequenceManager::NoSequencesWithThisName(std::string_view name) const {
  // Only the new name is trimmed; stored names are compared as they are, case included.
  const std::string trimmed = TrimBlanks(name);
  return std::none_of(sequences_.begin(), sequences_.end(), [&](const auto& s) { return s->name == trimmed; });
}

bool TSequenceManager::NoSequencesWithThisID(uint16_t id) const {
  return std::none_of(sequences_.begin(), sequences_.end(), [&](const auto& s) { return s->id == id; });
}

TSequenceRec* TSequenceManager::FindSequenceByID(int32_t id) const {
  // Returns the first sequence with the id, and built-ins come first in sequences_.
  for (const auto& s : sequences_)
    if (s->id == id) return s.get();
  return nullptr;
}

std::string TSequenceManager::FindSequenceNameByID(int32_t id) const {
  const TSequenceRec* s = FindSequenceByID(id);
  // Empty when no sequence has the id.
  return s ? s->name : std::string();
}

void TSequenceManager::RemoveSequence(TSequenceRec* sequence) { RemoveSequences({sequence}); }

void TSequenceManager::RemoveSequenceesByGameType(int32_t gameType) {
  std::vector<TSequenceRec*> hit;
  for (const auto& s : sequences_) {
    for (const auto& name : s->GamesList) {
      // Without a catalogue nothing matches and nothing is removed; the break lists each sequence
      // once even when several of its games have the type.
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
  // Null entries add no id.
  for (const TSequenceRec* s : sequences)
    if (s) ids.push_back(s->id);
  // Statistics and log entries of every listed id are dropped first, for all players.
  RemoveSequenceListFromSequenceStat(ids);
  if (SequenceLogManager) SequenceLogManager->RemoveSequenceListFromSequenceLog(ids);
  for (TSequenceRec* s : sequences) {
    // Removing the current sequence ends the run, so no later call reaches the freed record.
    if (s == current_) {
      current_ = nullptr;
      CurrentSequenceGameRecList.clear();
      isActive = false;
    }
    // Erasing destroys the owned record, and pointers passed in dangle afterwards.
    std::erase_if(sequences_, [&](const auto& p) { return p.get() == s; });
  }
}

void TSequenceManager::RemoveSequenceListFromSequenceStat(const std::vector<uint16_t>& ids, const std::string* player) {
  int32_t position = 0;
  // Records of a listed id are dropped, for every player when player is null. Survivors are
  // renumbered from 0 so that PositionID matches their new place: ids {7} over records for 7, 3,
  // 7, 3 keep the two 3s at positions 0 and 1.
  RewriteRecords<TSequenceStat>(PlayedSequencesFile, TempBeside(PlayedSequencesFile), [&](TSequenceStat& st) {
    const bool listed = std::find(ids.begin(), ids.end(), st.SequenceID) != ids.end();
    if (listed && (!player || st.player == *player)) return false;
    st.PositionID = position++;
    return true;
  });
}

}  // namespace quillon::records
