#pragma once

// The sound of each game event: the event and sound tables, the sound images the events hold, and
// "sound.dat", where the assignments are kept.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "i18n/text.h"

namespace quillon::audio {

// The assignments' file in the data folder.
inline constexpr const char* kSoundFileName = "sound.dat";

// A WAVE image held in memory, shared read-only between the live tables and a dialog's copy.
using SoundImage = std::shared_ptr<const std::vector<uint8_t>>;

inline constexpr int kNodeGroup = 0;
inline constexpr int kNodeEvent = 1;

struct SoundEventRecord {
  int id = 0;
  int NodeType = kNodeEvent;
  std::string name;
  int parentid = 0;
  int SoundListID = 0;       // the element assigned
  SoundImage SoundResource;  // none: silence, or a sound that could not be read
};

inline constexpr int kSourceSilence = -1;
inline constexpr int kSourceBuiltIn = 0;
inline constexpr int kSourceFile = 1;

struct SoundListElement {
  int id = 0;
  int soundeventid = 0;
  std::string name;   // shown in the list; empty elements are not listed
  std::string value;  // a built-in sound's name or a file path
  int sourcetype = kSourceSilence;
};

// The words of the tables in the current language.
struct SoundTexts {
  std::string GameEvents = QUILLON_TR("Sounds", "Game Events");
  std::vector<std::string> EventNames = {
      QUILLON_TR("Sounds", "Card Move"),        QUILLON_TR("Sounds", "Card Flip"),
      QUILLON_TR("Sounds", "Turn Stock Card"),  QUILLON_TR("Sounds", "Start Card Dragging"),
      QUILLON_TR("Sounds", "Recollect a Deck"), QUILLON_TR("Sounds", "Turn a Deck"),
      QUILLON_TR("Sounds", "Shuffle"),          QUILLON_TR("Sounds", "Game is Won"),
      QUILLON_TR("Sounds", "You Are Stuck")};
  std::string None = QUILLON_TR("Sounds", "None");
  std::string StandardSound = QUILLON_TR("Sounds", "Standard Sound");
};

// The names of the built-in sounds.
const std::vector<std::string>& BuiltInSoundNames();

// Reads a built-in sound by name; nullopt when it cannot.
using BuiltInSounds = std::function<std::optional<std::vector<uint8_t>>(const std::string& name)>;

struct SoundTables {
  std::vector<SoundEventRecord> events;
  std::vector<SoundListElement> elements;

  static SoundTables Defaults(const SoundTexts& texts = {});

  SoundEventRecord* Event(int id);
  const SoundEventRecord* Event(int id) const;
  SoundListElement* Element(int id);
  const SoundListElement* Element(int id) const;
  // The element assigned to the event (nullptr for a group or an unknown event).
  const SoundListElement* Assigned(int eventId) const;
  // The event's elements in table order.
  std::vector<const SoundListElement*> ElementsOf(int eventId) const;
  // The event's file element.
  SoundListElement* FileElement(int eventId);
  // Sets the element names afresh from the texts: silence "(None)", built-in "Standard Sound" (with
  // " 1" and " 2" where an event has two); a file element is named by its path (unnamed, and so not
  // listed, until a file is chosen).
  void SetElementNames(const SoundTexts& texts);

  // Assigns the element to its event and loads the event's sound: a built-in sound through
  // builtIns, a file read whole. A sound that cannot be read, or is not a WAVE image that can be
  // played whole, leaves the event silent.
  void Assign(int elementId, const BuiltInSounds& builtIns);
  // Loads every event's assigned sound again.
  void LoadAll(const BuiltInSounds& builtIns);
};

// The image of one element: its built-in sound or its file when it is a WAVE image that can be
// played whole (see CheckWave), otherwise none.
SoundImage LoadElementSound(const SoundListElement& element, const BuiltInSounds& builtIns);

// Reads the assignments of "sound.dat" into the tables, event by event, and loads the sounds that
// changed. A missing file keeps the tables. False when the file is damaged: it cannot be read, holds
// a line that is no part of an INI file, lacks an event's section or its choice, or is cut short
// (the last line has no line break); what could be read of it is applied all the same.
[[nodiscard]] bool LoadSoundAssignments(const std::filesystem::path& file, SoundTables& tables,
                                        const BuiltInSounds& builtIns);
// "sound.dat" as text: one section per event, named by its id.
std::string SoundAssignmentsText(const SoundTables& tables);
// Writes "sound.dat" whole through a temporary file; false when it could not be written.
[[nodiscard]] bool SaveSoundAssignments(const std::filesystem::path& file, const SoundTables& tables);

}  // namespace quillon::audio
