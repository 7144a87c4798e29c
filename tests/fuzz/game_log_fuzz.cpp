// The game log (tolvarlog.dat): read for the log window and the last game, changed by a comment and
// compacted at start-up; every change keeps the whole records it read.
#include "fuzz_target.h"
#include "records/game_log.h"

namespace quillon::fuzz {

std::vector<Bytes> Seeds() {
  Bytes out;
  for (int i = 0; i < 6; ++i) {
    records::TLogRecord r;
    r.gnumber = 1000 + i;
    r.snumber = i < 4 ? 108 : 1000;
    r.status = i % 2;
    r.score = 10 * i;
    r.moves = 80 + i;
    r.started_time = 46000 + i;
    r.play_time = 0.005;
    r.Player = i % 3 ? "Anna" : "Bert";
    r.Comment = i == 2 ? "close one" : "";
    r.ID = i;
    r.CurrentSession = 2;
    const auto b = r.ToBytes();
    out.insert(out.end(), b.begin(), b.end());
  }
  return {out};
}

}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace quillon;
  using namespace quillon::fuzz;
  ClearScratch();
  records::TLogManager log(WriteScratch("tolvarlog.dat", data, size), Scratch() / "tolvarlog.tmp");
  const std::size_t whole = log.ReadAll().size();
  Check(whole == size / records::TLogRecord::kSize, "every whole record is read");
  log.ReadLastRecord();
  if (whole > 0) {
    Check(log.ChangeComment(0, "note"), "a comment can be changed");
    Check(log.ReadAll().size() == whole, "a comment change keeps every record");
  }
  log.CompactLog(3);
  Check(log.ReadAll().size() == std::min<std::size_t>(whole, 3), "compacting keeps the newest records");
  return 0;
}
