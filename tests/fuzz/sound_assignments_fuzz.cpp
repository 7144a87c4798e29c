// sound.dat, the sound of each game event, read as at start-up over the default tables: every event
// ends with one of its own elements assigned and a sound that is a playable WAVE image or none, and
// what was read is written back and read again to the same assignments.
#include <algorithm>

#include "audio/sound_tables.h"
#include "audio/wave.h"
#include "fuzz_target.h"

namespace quillon::fuzz {

namespace {
// Built-in sounds as tiny images, one length per name.
audio::BuiltInSounds BuiltIns() {
  return [](const std::string& name) -> std::optional<std::vector<uint8_t>> {
    const auto& names = audio::BuiltInSoundNames();
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return audio::EncodeWave(1, 8000, 16,
                             std::vector<float>(static_cast<std::size_t>(10 + (it - names.begin())), 0.1f));
  };
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The assigned element of every event.
std::vector<int> Assignments(const audio::SoundTables& tables) {
  std::vector<int> out;
  for (const audio::SoundEventRecord& e : tables.events)
    if (e.NodeType == audio::kNodeEvent) out.push_back(e.SoundListID);
  return out;
}
}  // namespace

std::vector<Bytes> Seeds() {
  audio::SoundTables tables = audio::SoundTables::Defaults();
  Bytes defaults = Text(audio::SoundAssignmentsText(tables));
  // Silence for one event, the second built-in sound for another, a file for a third.
  tables.Assign(tables.ElementsOf(2).front()->id, {});
  tables.Assign(tables.ElementsOf(4)[2]->id, {});
  tables.FileElement(9)->value = "sounds/fanfare.wav";
  tables.Assign(tables.FileElement(9)->id, {});
  return {defaults, Text(audio::SoundAssignmentsText(tables))};
}

}  // namespace quillon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace quillon;
  using namespace quillon::fuzz;
  ClearScratch();
  const std::filesystem::path file = WriteScratch(audio::kSoundFileName, data, size);
  audio::SoundTables tables = audio::SoundTables::Defaults();
  tables.LoadAll(BuiltIns());
  (void)audio::LoadSoundAssignments(file, tables, BuiltIns());
  for (const audio::SoundEventRecord& e : tables.events) {
    if (e.NodeType != audio::kNodeEvent) continue;
    Check(tables.Assigned(e.id) != nullptr, "every event has one of its own elements assigned");
    Check(!e.SoundResource || audio::CheckWave(*e.SoundResource), "an event's sound is playable or none");
  }
  Check(audio::SaveSoundAssignments(file, tables), "the assignments are written");
  audio::SoundTables back = audio::SoundTables::Defaults();
  back.LoadAll(BuiltIns());
  (void)audio::LoadSoundAssignments(file, back, BuiltIns());
  Check(Assignments(back) == Assignments(tables), "the assignments written are read back");
  return 0;
}
