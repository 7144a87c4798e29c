#pragma once

// The sequence manager and its log over the scratch folder, as the window makes them at start-up.

#include <memory>

#include "fuzz_target.h"
#include "records/sequences.h"

namespace quillon::fuzz {

struct SequenceFixture {
  static constexpr double kToday = 46000;

  SequenceFixture() {
    players.Add(records::Stat_type::Fresh("Anna", kToday));
    players.Add(records::Stat_type::Fresh("Bert", kToday));
  }
  // Makes the manager (which reads the custom sequences and the sequence statistics) and the log.
  void Start() {
    manager = std::make_unique<records::TSequenceManager>(Scratch() / "tolvarseq.dat", Scratch() / "tolvarseqcust.dat",
                                                          records::SequenceContext{&games, &players, kToday, 3});
    log = std::make_unique<records::TSequenceLogManager>(Scratch() / "tolvarlogseq.dat", *manager,
                                                         Scratch() / "tolvarcurseq.dat");
    manager->SequenceLogManager = log.get();
  }

  // A run of the built-in Klondike sequence (4): its first `games` games played by Anna.
  static std::vector<records::TSequenceGameRec> Run(int games, int32_t shuffle) {
    static const int32_t types[] = {108, 109, 472, 212, 298};
    std::vector<records::TSequenceGameRec> run;
    for (int i = 0; i < games; ++i) {
      records::TSequenceGameRec r;
      r.sequenceID = 4;
      r.sgNumber = shuffle;
      r.orderNum = i;
      r.snumber = types[i];
      r.gnumber = shuffle + i;
      r.Player = "Anna";
      r.status = i % 2;
      r.score = 20 + i;
      r.moves = 90 + i;
      r.started_time = kToday + 0.1 * i;
      r.play_time = 0.01;
      r.ID = i;
      r.CurrentSession = 3;
      run.push_back(r);
    }
    return run;
  }
  static Bytes Encode(const std::vector<records::TSequenceGameRec>& recs) {
    Bytes out;
    for (const auto& r : recs) {
      const auto b = r.ToBytes();
      out.insert(out.end(), b.begin(), b.end());
    }
    return out;
  }

  records::CatalogueSequenceGames games;
  records::TPlayerList players;
  std::unique_ptr<records::TSequenceManager> manager;
  std::unique_ptr<records::TSequenceLogManager> log;
};

}  // namespace quillon::fuzz
