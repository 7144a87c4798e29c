// The sequence run kept at the close (assf.lps), with a log holding the run's first games: resumed at
// start-up after the auto-saved game of the type it names was opened.
#include "records/saved_game.h"
#include "sequence_fixture.h"

namespace quillon::fuzz {

std::vector<Bytes> Seeds() {
  std::vector<Bytes> seeds;
  for (uint16_t index : {0, 2}) {
    records::SequenceAutoSave a;
    a.id = 4;
    a.CurrentGameIndex = index;
    a.GameType = index == 0 ? 108 : 472;
    a.FirstGameShuffleNumber = 1234;
    const auto b = a.ToBytes();
    seeds.emplace_back(b.begin(), b.end());
  }
  return seeds;
}

}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace quillon;
  using namespace quillon::fuzz;
  static const Bytes log = SequenceFixture::Encode(SequenceFixture::Run(2, 1234));
  ClearScratch();
  WriteScratch("tolvarlogseq.dat", log.data(), log.size());
  const auto file = WriteScratch(std::string(records::kSequenceAutoSaveFileName), data, size);
  // The game type the window reopened: the one the file names, when it has one.
  int32_t type = 108;
  if (size >= 12) type = static_cast<int32_t>(data[8] | data[9] << 8 | data[10] << 16 | uint32_t{data[11]} << 24);
  SequenceFixture f;
  f.Start();
  f.manager->LoadAutoSaveOnExit(file, type);
  if (!f.manager->isActive) return 0;
  Check(f.manager->CurrentSequence() != nullptr, "a resumed run has its sequence");
  const int index = f.manager->CurrentGameIndex();
  Check(index >= 0 && static_cast<std::size_t>(index) < f.manager->CurrentSequence()->GamesList.size(),
        "a resumed run stands on one of its games");
  f.manager->GetCurrentGameType();
  f.manager->FillUnplayedCurrentSequenceGameRecList();
  return 0;
}
