// The custom-game statistics (tolvarcstat.dat, and the older custstat.dat): read as at start-up, and
// what was read survives being written and read again.
#include "fuzz_target.h"
#include "records/statistics.h"

namespace quillon::fuzz {

namespace {
constexpr double kToday = 46000;

records::TPlayerList Players() {
  records::TPlayerList list;
  list.Add(records::Stat_type::Fresh("Anna", kToday));
  list.Add(records::Stat_type::Fresh("Bert", kToday));
  return list;
}
}  // namespace

std::vector<Bytes> Seeds() {
  const records::TPlayerList players = Players();
  records::TCustomStatList stats;
  stats.AddGame("Mine", players, kToday);
  stats.Get("Other game", "Bert", kToday).Stat.wins = 4;
  stats.Get("Other game", "Gone", kToday).Stat.looses = 2;
  return {stats.Encode(), records::TCustomStatList().Encode()};
}

}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace quillon;
  using namespace quillon::fuzz;
  static const records::TPlayerList players = Players();
  const auto newFile = Scratch() / "tolvarcstat.dat", oldFile = Scratch() / "custstat.dat";
  for (const auto& file : {newFile, oldFile}) {
    ClearScratch();
    WriteScratch(file.filename().string(), data, size);
    for (bool dropUnknown : {true, false}) {
      records::TCustomStatList list;
      if (!list.Load(newFile, oldFile, players, kToday, dropUnknown)) continue;
      // Compared as bytes: a stored NaN time is kept, though it equals nothing.
      const Bytes written = list.Encode();
      records::TCustomStatList back;
      auto again = records::TCustomStatList::Decode(written, false);
      Check(again.has_value(), "the entries written are read back");
      back.Entries() = std::move(*again);
      Check(back.Encode() == written, "the entries read are written back unchanged");
    }
  }
  return 0;
}
