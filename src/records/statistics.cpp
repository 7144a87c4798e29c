#include "records/statistics.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "io/binary_io.h"
#include "records/stat_counters.h"

namespace quillon::records {

std::string PlayerShownName(std::string_view stored) {
  return stored == kDefaultPlayerName ? QUILLON_TR("Players", "Default") : std::string(stored);
}

namespace {

// Visits the fields of a Stat_Rec in file order; `io` has Word, Int and Double overloads by reference.
template <typename Rec, typename IO>
void VisitStatRec(Rec& r, IO& io) {
  io.Word(r.looses);
  io.Word(r.wins);
  io.Int(r.Score);
  io.Double(r.BestTime);
  io.Double(r.TodayDate);
  io.Word(r.Today_looses);
  io.Word(r.today_wins);
  io.Int(r.Today_Score);
  io.Double(r.TodayBestTime);
  io.Word(r.Session_looses);
  io.Word(r.Session_wins);
  io.Int(r.Session_Score);
  io.Double(r.SessionBestTime);
  io.Word(r.MaxWonStreak);
  io.Word(r.MaxLostStreak);
  io.Word(r.CurrentStreak);
  io.Word(r.StreakStatus);
  io.Word(r.TodayMaxWonStreak);
  io.Word(r.TodayMaxLostStreak);
  io.Word(r.TodayCurrentStreak);
  io.Word(r.TodayStreakStatus);
  io.Word(r.SessionMaxWonStreak);
  io.Word(r.SessionMaxLostStreak);
  io.Word(r.SessionCurrentStreak);
  io.Word(r.SessionStreakStatus);
  io.Int(r.TotalWinMoves);
  io.Int(r.TodayTotalWinMoves);
  io.Int(r.SessionTotalWinMoves);
  io.Word(r.MinWinMoves);
  io.Word(r.TodayMinWinMoves);
  io.Word(r.SessionMinWinMoves);
  io.Word(r.MaxWinMoves);
  io.Word(r.TodayMaxWinMoves);
  io.Word(r.SessionMaxWinMoves);
  for (auto& w : r.reserved) io.Word(w);
}

struct StatWriter {
  ByteWriter& w;
  void Word(uint16_t v) { w.U16(v); }
  void Int(int32_t v) { w.I32(v); }
  void Double(double v) { w.F64(v); }
};

// Reads fields while they lie wholly inside the first `limit` bytes.
struct StatReader {
  ByteReader& r;
  std::size_t limit;
  std::size_t at = 0;
  bool Take(std::size_t n) {
    if (at + n > limit) return false;
    at += n;
    return true;
  }
  void Word(uint16_t& v) {
    if (Take(2)) v = r.U16();
  }
  void Int(int32_t& v) {
    if (Take(4)) v = r.I32();
  }
  void Double(double& v) {
    if (Take(8)) v = r.F64();
  }
};

void WriteStatRec(ByteWriter& w, const Stat_Rec& rec) {
  StatWriter sw{w};
  VisitStatRec(rec, sw);
}

bool TagIs(std::span<const uint8_t> bytes, std::string_view tag) {
  if (bytes.size() < 4 || bytes[0] != 3) return false;
  return std::equal(tag.begin(), tag.end(), bytes.begin() + 1,
                    [](char c, uint8_t b) { return static_cast<uint8_t>(c) == b; });
}

std::string NumberedDefault(int n) {
  return n == 1 ? std::string(kDefaultPlayerName) : std::string(kDefaultPlayerName) + std::to_string(n - 1);
}

void SetSingleDefault(TPlayerList& list, double today) {
  list.Clear();
  list.Add(Stat_type::Fresh(kDefaultPlayerName, today));
  list.Player_Index = 0;
}

// Player count and index after the header rules: a count above 500 becomes 1, an index above 500
// becomes 0. A count of 0 or less gives nullopt: such a file loads like a missing one.
std::optional<std::pair<int, int>> HeaderCounts(ByteReader& r) {
  int32_t count = r.I32();
  int32_t index = r.I32();
  if (!r.ok()) {
    count = 1;
    index = 0;
  }
  if (count > kMaxPlayers) count = 1;
  if (index > kMaxPlayers) index = 0;
  if (count <= 0) return std::nullopt;
  return std::make_pair(count, index);
}

void FixIndex(TPlayerList& list) {
  if (list.Player_Index > list.Count() - 1 || list.Player_Index < 0) list.Player_Index = 0;
}

void ReadSevenStrings(ByteReader& r, Stat_type& t) {
  t.player = r.ShortString(255);
  t.username = r.ShortString(255);
  t.country = r.ShortString(255);
  t.email = r.ShortString(255);
  t.reserved1 = r.ShortString(255);
  t.reserved2 = r.ShortString(255);
  t.reserved3 = r.ShortString(255);
}

// Entries 0..n-1 from records of `entrySize` bytes holding `prefix` bytes of a Stat_Rec each.
void ImportEntries(ByteReader& r, Stat_type& t, std::size_t n, std::size_t entrySize, std::size_t prefix,
                   double today) {
  for (std::size_t i = 0; i < n; ++i) {
    auto bytes = r.Bytes(entrySize);
    Stat_Rec rec = Stat_Rec::FromPrefix(bytes, prefix);
    if (prefix == Stat_Rec::kOldSize) {
      // The oldest layout carries looses, wins, Score and BestTime only; the words after it are reserved.
      Stat_Rec only;
      only.looses = rec.looses;
      only.wins = rec.wins;
      only.Score = rec.Score;
      only.BestTime = rec.BestTime;
      only.TodayDate = today;
      rec = only;
    }
    t.statdata[i] = rec;
  }
}

}  // namespace

// ---- Stat_Rec -------------------------------------------------------------------------------------

Stat_Rec Stat_Rec::Fresh(double today) {
  Stat_Rec r;
  r.TodayDate = today;
  return r;
}

std::array<uint8_t, Stat_Rec::kSize> Stat_Rec::ToBytes() const {
  ByteWriter w;
  WriteStatRec(w, *this);
  return w.Record<kSize>();
}

Stat_Rec Stat_Rec::FromBytes(std::span<const uint8_t, kSize> bytes) { return FromPrefix(bytes, kSize); }

Stat_Rec Stat_Rec::FromPrefix(std::span<const uint8_t> bytes, std::size_t prefix) {
  Stat_Rec rec;
  ByteReader r(bytes);
  StatReader sr{r, std::min(prefix, bytes.size())};
  VisitStatRec(rec, sr);
  return rec;
}

void ResetDayAndSession(Stat_Rec& r, double today) { ResetDayAndSessionCounters(r, today); }

double AddHoursWhileNegative(double t) {
  // A damaged file may hold any double; a huge negative value would never climb above zero one hour
  // at a time, so the loop is bounded (about eleven years of hours) and what is left becomes 0.
  for (int i = 0; t < 0 && i < 100000; ++i) t += kOneHour;
  if (t < 0 || std::isnan(t)) t = 0;
  return t;
}

void RepairNegativeTimes(Stat_Rec& r) {
  if (r.BestTime < 0) r.BestTime = AddHoursWhileNegative(r.BestTime);
  if (r.TodayBestTime < 0) r.TodayBestTime = AddHoursWhileNegative(r.TodayBestTime);
}

// ---- Stat_type ------------------------------------------------------------------------------------

std::unique_ptr<Stat_type> Stat_type::Fresh(std::string_view name, double today) {
  auto t = std::make_unique<Stat_type>();
  t->statdata.fill(Stat_Rec::Fresh(today));
  t->player = std::string(name);
  return t;
}

std::vector<uint8_t> Stat_type::ToBytes() const {
  ByteWriter w;
  for (const auto& e : statdata) WriteStatRec(w, e);
  for (const std::string* s : {&player, &username, &country, &email, &reserved1, &reserved2, &reserved3})
    w.ShortString(*s, 255);
  return w.Take();
}

std::unique_ptr<Stat_type> Stat_type::FromBytes(std::span<const uint8_t> bytes) {
  if (bytes.size() < kSize) return nullptr;
  auto t = std::make_unique<Stat_type>();
  ByteReader r(bytes.first(kSize));
  for (auto& e : t->statdata) e = Stat_Rec::FromPrefix(r.Bytes(Stat_Rec::kSize), Stat_Rec::kSize);
  ReadSevenStrings(r, *t);
  return t;
}

// ---- Player list ----------------------------------------------------------------------------------

void TPlayerList::Add(std::unique_ptr<Stat_type> record) {
  std::string name = record->player;
  entries_.push_back({std::move(name), std::move(record)});
}

int TPlayerList::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return static_cast<int>(i);
  return -1;
}

int TPlayerList::IndexOfNoCase(std::string_view name) const {
  auto lower = [](std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  const std::string wanted = lower(name);
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (lower(entries_[i].name) == wanted) return static_cast<int>(i);
  return -1;
}

PlayerFiles PlayerFiles::InFolder(const std::filesystem::path& dataFolder) {
  return {dataFolder / "tolvarstatn.dat", dataFolder / "tolvarstat.dat", dataFolder / "players.dat"};
}

// ---- Loading ----------------------------------------------------------------------------------------

namespace {

constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kStat77Size = 33856;
constexpr std::size_t kStat40Size = 25840;
constexpr std::size_t kV28Size = 24048;
constexpr std::size_t kOldestSize = 4824;

// A file of a tag, a header and players' records of recordSize bytes; nullopt when it does not exist.
// read makes a player of one record's bytes (null when it cannot).
template <typename ReadRecord>
std::optional<PlayerSource> LoadTaggedFile(TPlayerList& list, const std::filesystem::path& file, double today,
                                           RecordMessages* messages, std::string_view tag, std::size_t recordSize,
                                           PlayerSource source, ReadRecord read) {
  if (!FileExists(file)) return std::nullopt;
  // Damage is reported once, when the file is done with.
  struct Report {
    RecordMessages* messages;
    const std::filesystem::path& file;
    bool damaged = false;
    ~Report() {
      if (damaged && messages) messages->FileDamaged(file);
    }
  } report{messages, file};
  auto damaged = [&] { report.damaged = true; };
  auto bytes = ReadFilePrefix(file, kHeaderSize + kMaxPlayers * recordSize);
  if (!bytes || bytes->size() < 4) {
    damaged();
    SetSingleDefault(list, today);
    return PlayerSource::Fresh;
  }
  if (!TagIs(*bytes, tag)) {
    damaged();
    if (messages) messages->Warning(Tr("Records", kUnableToReadStatistics));
    SetSingleDefault(list, today);
    return PlayerSource::WrongTag;
  }
  ByteReader r(*bytes);
  r.Skip(4);
  ByteReader header = r;
  const int32_t storedCount = header.I32();
  auto counts = HeaderCounts(r);
  if (!counts || storedCount != counts->first) {
    damaged();
    if (!counts) {
      SetSingleDefault(list, today);
      return PlayerSource::Fresh;
    }
  }
  list.Player_Index = counts->second;
  bool whole = true;
  for (int n = 1; n <= counts->first; ++n) {
    std::unique_ptr<Stat_type> t;
    if (r.Has(recordSize)) t = read(r.Bytes(recordSize));
    if (!t) {
      whole = false;
      t = Stat_type::Fresh(NumberedDefault(n), today);
    }
    for (auto& e : t->statdata) RepairNegativeTimes(e);
    list.Add(std::move(t));
  }
  if (!whole) damaged();
  FixIndex(list);
  return source;
}

// tolvarstatn.dat.
std::optional<PlayerSource> LoadCurrent(TPlayerList& list, const std::filesystem::path& file, double today,
                                        RecordMessages* messages) {
  return LoadTaggedFile(list, file, today, messages, "v78", Stat_type::kSize, PlayerSource::Current,
                        [&](std::span<const uint8_t> bytes) {
                          std::unique_ptr<Stat_type> t = Stat_type::FromBytes(bytes);
                          if (t)
                            for (auto& e : t->statdata) ResetDayAndSession(e, today);
                          return t;
                        });
}

// tolvarstat.dat ("v50").
std::optional<PlayerSource> LoadV50(TPlayerList& list, const std::filesystem::path& file, double today,
                                    RecordMessages* messages) {
  return LoadTaggedFile(list, file, today, messages, "v50", kStat77Size, PlayerSource::V50,
                        [&](std::span<const uint8_t> bytes) {
                          std::unique_ptr<Stat_type> t = Stat_type::Fresh("", today);
                          ByteReader rec(bytes);
                          ImportEntries(rec, *t, 501, Stat_Rec::kHalfSize, Stat_Rec::kShortSize, today);
                          ReadSevenStrings(rec, *t);
                          for (std::size_t i = 0; i <= 500; ++i) ResetDayAndSession(t->statdata[i], today);
                          return t;
                        });
}

// players.dat, in any of its versions; only when the settings name a player count.
std::optional<PlayerSource> LoadPlayersDat(TPlayerList& list, const std::filesystem::path& file, double today,
                                           const LegacyPlayerSettings& legacy) {
  if (legacy.Players == 0 || !FileExists(file)) return std::nullopt;
  auto settingsName = [&](int n) {
    std::string name = legacy.UserName ? legacy.UserName(n) : std::string();
    return name.empty() ? std::string(kDefaultPlayerName) : name;
  };
  enum class V { Oldest, V28, V32, V33, V41 };
  auto bytes = ReadFilePrefix(file, kHeaderSize + kMaxPlayers * Stat_type::kSize);
  if (!bytes) {
    SetSingleDefault(list, today);
    return PlayerSource::Fresh;
  }
  std::span<const uint8_t> all(*bytes);
  V v = V::V33;  // an unreadable tag counts as "v33"
  if (all.size() >= 4) {
    if (TagIs(all, "v28"))
      v = V::V28;
    else if (TagIs(all, "v32"))
      v = V::V32;
    else if (TagIs(all, "v33"))
      v = V::V33;
    else if (TagIs(all, "v41"))
      v = V::V41;
    else
      v = V::Oldest;
  }
  ByteReader r(all);
  if (v != V::Oldest) r.Skip(4);
  int count = legacy.Players;
  int index = legacy.Active_Player;
  if (v == V::V33 || v == V::V41) {
    auto counts = HeaderCounts(r);
    if (!counts) {
      SetSingleDefault(list, today);
      return PlayerSource::Fresh;
    }
    std::tie(count, index) = *counts;
  } else {
    // The settings are as untrusted as a file header: the same bounds apply.
    if (count > kMaxPlayers) count = 1;
    if (index > kMaxPlayers) index = 0;
    if (count <= 0) {
      SetSingleDefault(list, today);
      return PlayerSource::Fresh;
    }
  }
  list.Player_Index = index;
  for (int n = 1; n <= count; ++n) {
    std::unique_ptr<Stat_type> t;
    const bool namesFromSettings = v == V::Oldest || v == V::V28;
    switch (v) {
      case V::Oldest:
        if (r.Has(kOldestSize)) {
          t = Stat_type::Fresh(settingsName(n), today);
          ByteReader rec(r.Bytes(kOldestSize));
          ImportEntries(rec, *t, 201, Stat_Rec::kOldSize, Stat_Rec::kOldSize, today);
        }
        break;
      case V::V28:
        if (r.Has(kV28Size)) {
          t = Stat_type::Fresh(settingsName(n), today);
          ByteReader rec(r.Bytes(kV28Size));
          ImportEntries(rec, *t, 501, 48, Stat_Rec::kShortSize, today);
        }
        break;
      case V::V32:
      case V::V33:
        if (r.Has(kStat40Size)) {
          t = Stat_type::Fresh("", today);
          ByteReader rec(r.Bytes(kStat40Size));
          ImportEntries(rec, *t, 501, 48, Stat_Rec::kShortSize, today);
          ReadSevenStrings(rec, *t);
          // "v32" keeps its strings too; a record without a name takes the settings' name.
          if (v == V::V32 && t->player.empty()) t->player = settingsName(n);
        }
        break;
      case V::V41:
        if (r.Has(Stat_type::kSize)) t = Stat_type::FromBytes(r.Bytes(Stat_type::kSize));
        break;
    }
    if (t) {
      for (auto& e : t->statdata) ResetDayAndSession(e, today);
    } else {
      t = Stat_type::Fresh(namesFromSettings ? settingsName(n) : NumberedDefault(n), today);
    }
    list.Add(std::move(t));
  }
  FixIndex(list);
  return PlayerSource::PlayersDat;
}

}  // namespace

PlayerSource LoadPlayerList(TPlayerList& list, const PlayerFiles& files, double today,
                            const LegacyPlayerSettings& legacy, RecordMessages* messages) {
  list.Clear();
  list.Player_Index = 0;
  std::optional<PlayerSource> source = LoadCurrent(list, files.NewestPlayFile, today, messages);
  if (!source) source = LoadV50(list, files.NewPlayFile, today, messages);
  if (!source) source = LoadPlayersDat(list, files.PlayFile, today, legacy);
  if (!source || list.Count() == 0) {
    SetSingleDefault(list, today);
    if (!source) source = PlayerSource::Fresh;
  }
  FixIndex(list);
  return *source;
}

std::vector<uint8_t> EncodePlayerFile(const TPlayerList& list) {
  ByteWriter w;
  w.U8(3);
  for (char c : std::string_view("v78")) w.U8(static_cast<uint8_t>(c));
  w.I32(list.Count());
  w.I32(list.Player_Index);
  for (int i = 0; i < list.Count(); ++i) {
    Stat_type copy;  // the list string is the name written
    const Stat_type& rec = list.Record(i);
    auto bytes = rec.ToBytes();
    if (rec.player != list.Name(i)) {
      copy = rec;
      copy.player = list.Name(i);
      bytes = copy.ToBytes();
    }
    w.Bytes(bytes);
  }
  return w.Take();
}

bool SaveStandardPlayerStat(const TPlayerList& list, const std::filesystem::path& file) {
  const auto bytes = EncodePlayerFile(list);
  return WriteFileAtomic(file, bytes);
}

// ---- Command line ----------------------------------------------------------------------------------

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("-u", 0) == 0) {
      // "-uAnna", or "-u" with the name as the next parameter (a trailing "-u" names nobody).
      std::string name = a.substr(2);
      if (name.empty()) {
        if (++i == args.size()) break;
        name = args[i];
      }
      if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
      cl.PlayerName = name;
    } else {
      cl.Files.push_back(a);
    }
  }
  return cl;
}

bool SelectPlayerByName(TPlayerList& list, std::string_view name) {
  if (list.Count() == 0 || list.CurrentName() == name) return false;
  const int i = list.IndexOf(name);
  if (i < 0) return false;
  list.Player_Index = i;
  return true;
}

// ---- Custom-game statistics -----------------------------------------------------------------------

TCustomStat& TCustomStatList::Get(std::string_view gameName, std::string_view player, double today) {
  for (auto& e : entries_)
    if (e.GameName == gameName && e.Player == player) return e;
  entries_.push_back({CutToAnsi(gameName, 29), std::string(player), Stat_Rec::Fresh(today)});
  return entries_.back();
}

const TCustomStat* TCustomStatList::Find(std::string_view gameName, std::string_view player) const {
  for (const auto& e : entries_)
    if (e.GameName == gameName && e.Player == player) return &e;
  return nullptr;
}

void TCustomStatList::AddGame(std::string_view gameName, const TPlayerList& players, double today) {
  for (int i = 0; i < players.Count(); ++i)
    entries_.push_back({CutToAnsi(gameName, 29), players.Name(i), Stat_Rec::Fresh(today)});
}

void TCustomStatList::RemoveGame(std::string_view gameName) {
  std::erase_if(entries_, [&](const TCustomStat& e) { return e.GameName == gameName; });
}

std::optional<std::vector<TCustomStat>> TCustomStatList::Decode(std::span<const uint8_t> bytes, bool oldLayout,
                                                                bool* intact) {
  if (intact) *intact = false;
  ByteReader r(bytes);
  const int32_t kind = r.I32();
  const int32_t version = r.I32();
  if (!r.ok() || kind != kFileKind || version != kVersion) return std::nullopt;
  const std::size_t entrySize = oldLayout ? TCustomStat::kOldSize : TCustomStat::kSize;
  std::vector<TCustomStat> out;
  for (;;) {
    if (!r.Has(4)) break;
    const int32_t marker = r.I32();
    if (marker != kEntryStart) {
      // The trailer closes a whole file.
      if (intact) *intact = marker == kTrailer && r.remaining() == 0;
      break;
    }
    if (!r.Has(entrySize + 4)) break;
    ByteReader e(r.Bytes(entrySize));
    TCustomStat s;
    s.GameName = e.ShortString(29);
    s.Player = e.ShortString(255);
    e.Skip(2);
    s.Stat = Stat_Rec::FromPrefix(e.Bytes(entrySize - 288), entrySize - 288);
    if (r.I32() != kEntryEnd) break;
    out.push_back(std::move(s));
  }
  return out;
}

bool TCustomStatList::Load(const std::filesystem::path& newFile, const std::filesystem::path& oldFile,
                           const TPlayerList& players, double today, bool dropUnknownPlayers,
                           RecordMessages* messages) {
  const bool useNew = FileExists(newFile);
  const std::filesystem::path& file = useNew ? newFile : oldFile;
  if (!FileExists(file)) return false;
  bool intact = false;
  auto bytes = ReadWholeFile(file);
  auto decoded = bytes ? Decode(*bytes, !useNew, &intact) : std::nullopt;
  if (!intact && messages) messages->FileDamaged(file);
  if (!decoded) return false;
  for (auto& e : *decoded) {
    if (dropUnknownPlayers && players.IndexOfNoCase(e.Player) < 0) continue;
    ResetDayAndSession(e.Stat, today);
    entries_.push_back(std::move(e));
  }
  return true;
}

std::vector<uint8_t> TCustomStatList::Encode() const {
  ByteWriter w;
  w.I32(kFileKind);
  w.I32(kVersion);
  for (const auto& e : entries_) {
    w.I32(kEntryStart);
    w.ShortString(e.GameName, 29);
    w.ShortString(e.Player, 255);
    w.Zeros(2);
    WriteStatRec(w, e.Stat);
    w.I32(kEntryEnd);
  }
  w.I32(kTrailer);
  return w.Take();
}

bool TCustomStatList::Save(const std::filesystem::path& file) const { return WriteFileAtomic(file, Encode()); }

}  // namespace quillon::records
