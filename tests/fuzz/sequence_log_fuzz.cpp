// The sequence log (tolvarlogseq.dat): read for the statistics window and to resume a run, and
// compacted at start-up.
#include "sequence_fixture.h"

namespace quillon::fuzz {

std::vector<Bytes> Seeds() {
  auto log = SequenceFixture::Run(5, 1234);
  const auto second = SequenceFixture::Run(2, 99);
  log.insert(log.end(), second.begin(), second.end());
  return {SequenceFixture::Encode(log), SequenceFixture::Encode(SequenceFixture::Run(1, 5))};
}

}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace quillon::fuzz;
  ClearScratch();
  WriteScratch("tolvarlogseq.dat", data, size);
  SequenceFixture f;
  f.Start();
  f.log->ReadSequenceLogRecList();
  f.log->ReadLastSequence();
  f.log->CompactLog(3);
  f.log->ReadSequenceLogRecList();
  return 0;
}
