// The groups file (tolvarcust.dat, and the older custom.dat) with two custom games: read as at
// start-up; what was read is written back and read again unchanged.
#include "fuzz_target.h"
#include "games/custom_games.h"
#include "games/game_groups.h"

namespace quillon::fuzz {

namespace {
// Built once on first call and returned by reference, so the seeds and every run read against the
// same two custom games. Both are based on game 108 and differ only in name.
TCustomGamesList& Customs() {
  static TCustomGamesList list = [] {
    TCustomGamesList l;
    TCustomGame g;
    g.GameBase = 108;
    g.GameName = "Custom A";
    l.AddGame(g);
    g.GameName = "Custom B";
    l.AddGame(g);
    return l;
  }();
  return list;
}
}  // namespace

// The first seed is the plain defaults. The second adds and removes favourites, fills the recent
// list and assigns a code, so the writer's fuller sections are seeded too.
std::vector<Bytes> Seeds() {
  GameGroups groups(Customs());
  groups.SetDefaults();
  Bytes defaults = groups.Serialize();
  groups.AddToFavorites(7);
  groups.RemoveFromFavorites(18);
  groups.AddToFavorites(1001);
  groups.AddtoRecentlyPlayed(1001);
  groups.AddtoRecentlyPlayed(108);
  groups.AddCode(32, 'A');
  return {defaults, groups.Serialize()};
}

}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace quillon;
  using namespace quillon::fuzz;
  // The same bytes are tried under the newer name, then the older one. Both paths are passed to
  // LoadGameGroups each time.
  const auto newFile = Scratch() / "tolvarcust.dat", oldFile = Scratch() / "custom.dat";
  for (const auto& file : {newFile, oldFile}) {
    // Emptying first leaves only the one name just written, so the previous pass's file is never
    // read.
    ClearScratch();
    WriteScratch(file.filename().string(), data, size);
    GameGroups groups(Customs());
    groups.LoadGameGroups(newFile, oldFile, nullptr);
    const Bytes written = groups.Serialize();
    GameGroups back(Customs());
    // What was loaded is written, read from the bytes into a fresh object and written again. The
    // two outputs must match byte for byte.
    Check(back.LoadFromBytes(written), "the groups written are read back");
    Check(back.Serialize() == written, "the groups read back are the groups written");
  }
  return 0;
}
