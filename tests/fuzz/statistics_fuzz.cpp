// The statistics file and its two older versions, read as at start-up: the list always ends with a
// valid current player, and writing it back keeps every player that was read.
#include "fuzz_target.h"
#include "records/statistics.h"

namespace quillon::fuzz {

namespace {
constexpr double kToday = 46000;

records::TPlayerList Players(int n) {
  records::TPlayerList list;
  for (int i = 0; i < n; ++i) {
    auto rec = records::Stat_type::Fresh("Player" + std::to_string(i), kToday - i);
    rec->statdata[108].wins = static_cast<uint16_t>(3 + i);
    rec->statdata[108].BestTime = 0.01;
    rec->email = "p@example.org";
    list.Add(std::move(rec));
  }
  list.Player_Index = n - 1;
  return list;
}
}  // namespace

std::vector<Bytes> Seeds() { return {records::EncodePlayerFile(Players(1)), records::EncodePlayerFile(Players(2))}; }

}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace quillon;
  using namespace quillon::fuzz;
  const records::PlayerFiles files = records::PlayerFiles::InFolder(Scratch());
  const records::LegacyPlayerSettings legacy{3, 1, [](int n) { return "U" + std::to_string(n); }};
  // The same bytes as each of the three versions in turn (the newest present is the one read).
  for (const auto& file : {files.NewestPlayFile, files.NewPlayFile, files.PlayFile}) {
    ClearScratch();
    WriteScratch(file.filename().string(), data, size);
    records::TPlayerList list;
    records::LoadPlayerList(list, files, 46000, legacy);
    Check(list.Count() >= 1 && list.Player_Index >= 0 && list.Player_Index < list.Count(), "a valid current player");
    ClearScratch();
    Check(records::SaveStandardPlayerStat(list, files.NewestPlayFile), "the list is written");
    records::TPlayerList back;
    records::LoadPlayerList(back, files, 46000);
    Check(back.Count() == list.Count() && back.Player_Index == list.Player_Index, "every player written is read back");
  }
  return 0;
}
