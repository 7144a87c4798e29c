// The custom sequences file (tolvarseqcust.dat): read by the sequence manager at start-up and written
// again at its end; what it read is what it writes.
#include "sequence_fixture.h"

namespace quillon::fuzz {

std::vector<Bytes> Seeds() {
  records::TSequenceRec a, b;
  a.name = "Mine";
  a.nameRu = "Mine";
  a.id = 1001;
  a.GamesList = {"Klondike", "Spider", "FreeCell"};
  b.name = "Two words";
  b.nameRu = "Zwei";
  b.id = 1002;
  b.FirstGameShuffleNumber = 77;
  b.CurrentGameIndex = 1;
  b.GamesList = {"Yukon", "Flower Garden"};
  return {records::EncodeCustomSequences({&a, &b}), records::EncodeCustomSequences({})};
}

}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace quillon::fuzz;
  ClearScratch();
  WriteScratch("tolvarseqcust.dat", data, size);
  std::size_t read = 0;
  {
    SequenceFixture f;
    f.Start();
    read = f.manager->SequencesList().size();
    Check(f.manager->SaveCustomSequences(), "the custom sequences are written");
  }
  SequenceFixture again;
  again.Start();
  Check(again.manager->SequencesList().size() == read, "every sequence written is read back");
  return 0;
}
