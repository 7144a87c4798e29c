// goptions.dat, the window placement and autoplay per game: read as at start-up, every entry ends
// with a usable size.
#include "catalogue/catalogue.h"
#include "fuzz_target.h"

namespace quillon::fuzz {

namespace {
constexpr TRect kWorkArea{0, 0, 1920, 1050};
}

std::vector<Bytes> Seeds() {
  CoordTable table(kWorkArea);
  Bytes defaults = table.Serialize();
  table[108] = {10, 20, 700, 900, 1};
  table[800] = {-5, -5, 300, 200, 0};
  return {defaults, table.Serialize()};
}

}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace quillon;
  using namespace quillon::fuzz;
  CoordTable table(kWorkArea);
  table.LoadCoord(WriteScratch(std::string(kCoordFileName), data, size), kWorkArea);
  for (std::size_t i = 0; i < table.size(); ++i)
    Check(table[i].height != 0 && table[i].width != 0, "every entry has a size");
  return 0;
}
