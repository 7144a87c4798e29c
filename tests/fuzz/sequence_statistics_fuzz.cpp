// The sequence statistics (tolvarseq.dat): reset for the new day and session at start-up, then read
// for the statistics window.
#include "sequence_fixture.h"

namespace quillon::fuzz {

std::vector<Bytes> Seeds() {
  Bytes out;
  for (const char* player : {"Anna", "Bert"})
    for (uint16_t id : {1, 4, 1001}) {
      records::TSequenceStat s = records::TSequenceStat::Fresh(id, player, SequenceFixture::kToday - 1);
      records::ApplyWonRun(s, 120, 400, 0.02);
      const auto b = s.ToBytes();
      out.insert(out.end(), b.begin(), b.end());
    }
  return {out};
}

}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace quillon::fuzz;
  ClearScratch();
  WriteScratch("tolvarseq.dat", data, size);
  SequenceFixture f;
  f.Start();
  f.manager->LoadSequenceStatList();
  for (const auto& s : f.manager->SequencesList()) f.manager->LoadSequenceStat(*s, "Anna");
  f.manager->GetBestTimeAndScoreForAllPlayers(*f.manager->SequencesList().front());
  return 0;
}
