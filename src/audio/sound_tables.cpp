/*
 * Builds the table of game events and each event's selectable sound elements, and moves the chosen
 * assignments to and from an INI text. Defaults lays out a group record and nine events, each
 * owning a silence element, its built-in elements and one file element, and points each event at
 * its first built-in without loading any sound. Assign links an event to an element and loads that
 * element's image through LoadElementSound; LoadAll and LoadSoundAssignments both go through it.
 * SoundAssignmentsText writes back what Assigned reports, plus each file element's path, in the
 * form LoadSoundAssignments reads again.
 */
#include "audio/sound_tables.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "audio/wave.h"
#include "io/binary_io.h"

namespace quillon::audio {

namespace {

// One row of the default layout: the event id and the built-in resource names it offers, in the
// order their elements are numbered.
struct EventDefaults {
  int id;
  std::vector<const char*> builtIns;  // resource names, one element each
};

// Events 2 to 10; each has a silence element, its built-in elements and a file element, numbered
// in that order from 1 on.
const std::vector<EventDefaults>& EventTable() {
  // Worked numbering: event 2 gets silence 1, PLYSEL 2 and file 3; event 3 gets 4, 5 and 6; event
  // 4 gets silence 7, PLYSEL 8, CARDDEAL 9 and file 10. Element ids therefore depend on row order
  // and on how many built-ins each row lists.
  static const std::vector<EventDefaults> table = {
      {2, {"PLYSEL"}},   {3, {"CARDFLIP"}},     {4, {"PLYSEL", "CARDDEAL"}},
      {5, {"CARDDRAG"}}, {6, {"COLLECTCARDS"}}, {7, {"TURN"}},
      {8, {"SHUFFLE"}},  {9, {"PLYWIN"}},       {10, {"YOUARESTUCK"}},
  };
  return table;
}

// "sound.dat" is a few hundred bytes; anything much larger is not one.
constexpr std::uintmax_t kMaxAssignmentsFileSize = 64 * 1024;

std::string Lower(std::string s) {
  // The unsigned char parameter keeps bytes above 0x7F from reaching std::tolower as negative
  // values, which it does not accept.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Trim(const std::string& s) {
  const auto begin = s.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  // Cuts spaces and tabs only, not carriage returns; an all-blank string gives empty, and "  a
  // b\t" keeps "a b".
  return s.substr(begin, s.find_last_not_of(" \t") - begin + 1);
}

bool ValidUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length: below 0x80 one byte, 110xxxxx two, 1110xxxx three,
    // 11110xxx four. Any other lead byte, including a stray continuation byte, makes the text
    // invalid.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A sequence that would run past the end fails rather than reading beyond the string.
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

// Sections by lower-case name, keys by lower-case name (INI files ignore case). A value in double
// quotes loses them.
using IniFile = std::map<std::string, std::map<std::string, std::string>>;

// `clean` tells whether every line was blank, a comment, a section or a key in a section, and the text
// ended with a line break (a file cut short does not).
std::optional<IniFile> ParseIni(const std::vector<uint8_t>& bytes, bool& clean) {
  std::string text(bytes.begin(), bytes.end());
  // An empty file, or one whose last byte is not a line break, is marked unclean before any line
  // is looked at.
  clean = !text.empty() && text.back() == '\n';
  // A NUL byte means the bytes are not text at all: the whole parse fails and the caller has
  // nothing to apply.
  if (text.find('\0') != std::string::npos) {
    clean = false;
    return std::nullopt;
  }
  // Files written on Windows hold paths in the ANSI code page.
  if (!ValidUtf8(text)) text = Cp1252ToUtf8(text);
  IniFile ini;
  std::map<std::string, std::string>* section = nullptr;
  std::size_t start = 0;
  // Uses <= so the text after the last line break is still read; when the text ends with a break
  // that last piece is empty and skipped, and empty text runs the loop once.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    // Drops the CR of CRLF endings before trimming, so files with either line ending parse alike.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = Trim(line);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      const auto close = line.find(']');
      // A header without a closing bracket clears the current section, so keys after it are
      // dropped until the next good header. Repeating a header reopens the same map, and the name
      // is trimmed and lower-cased, so "[ 2 ]" is section "2".
      section = close == std::string::npos ? nullptr : &ini[Lower(Trim(line.substr(1, close - 1)))];
      clean = clean && section;
      continue;
    }
    const auto eq = line.find('=');
    // A key before any section, or a line with no equals sign, is skipped and marks the file
    // unclean.
    if (!section || eq == std::string::npos) {
      clean = false;
      continue;
    }
    std::string value = Trim(line.substr(eq + 1));
    // Only one enclosing pair of quotes is removed, so "\"a\"" becomes a; a lone quote character
    // stays as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    section->emplace(Lower(Trim(line.substr(0, eq))), value);  // the first of repeated keys counts
  }
  return ini;
}

// Looks the section up by the decimal id, so event 7 reads section "7". The key must be passed
// lower-case to match the stored keys, and a missing section or key gives the fallback.
std::string IniValue(const IniFile& ini, int section, const char* key, const std::string& fallback) {
  const auto s = ini.find(std::to_string(section));
  if (s == ini.end()) return fallback;
  const auto k = s->second.find(key);
  return k == s->second.end() ? fallback : k->second;
}

}  // namespace

// Sorted list of the resource names that EventTable uses, each given once.
const std::vector<std::string>& BuiltInSoundNames() {
  static const std::vector<std::string> names = {"CARDDEAL", "CARDDRAG", "CARDFLIP", "COLLECTCARDS", "PLYSEL",
                                                 "PLYWIN",   "SHUFFLE",  "TURN",     "YOUARESTUCK"};
  return names;
}

SoundTables SoundTables::Defaults(const SoundTexts& texts) {
  SoundTables t;
  // Record 1 is the group node that events name through parentid 1; it owns no elements.
  t.events.push_back(SoundEventRecord{1, kNodeGroup, texts.GameEvents, 0, 0, nullptr});
  int element = 1;
  for (std::size_t e = 0; e < EventTable().size(); ++e) {
    const EventDefaults& d = EventTable()[e];
    // Names are taken by row position, so a texts list shorter than the nine rows leaves the
    // remaining events unnamed.
    const std::string name = e < texts.EventNames.size() ? texts.EventNames[e] : std::string();
    t.elements.push_back(SoundListElement{element++, d.id, {}, {}, kSourceSilence});
    // The event starts on its first built-in element, numbered right after its silence element.
    // SoundResource stays empty until Assign or LoadAll runs.
    const int builtIn = element;
    for (const char* resource : d.builtIns)
      t.elements.push_back(SoundListElement{element++, d.id, {}, resource, kSourceBuiltIn});
    t.elements.push_back(SoundListElement{element++, d.id, {}, {}, kSourceFile});
    t.events.push_back(SoundEventRecord{d.id, kNodeEvent, name, 1, builtIn, nullptr});
  }
  t.SetElementNames(texts);
  return t;
}

// The non-const overloads reuse the const linear search, which returns the first match, and cast
// the constness away; the object is non-const in these calls.
SoundEventRecord* SoundTables::Event(int id) { return const_cast<SoundEventRecord*>(std::as_const(*this).Event(id)); }
const SoundEventRecord* SoundTables::Event(int id) const {
  for (const SoundEventRecord& e : events)
    if (e.id == id) return &e;
  return nullptr;
}
SoundListElement* SoundTables::Element(int id) {
  return const_cast<SoundListElement*>(std::as_const(*this).Element(id));
}
const SoundListElement* SoundTables::Element(int id) const {
  for (const SoundListElement& e : elements)
    if (e.id == id) return &e;
  return nullptr;
}

// Checks that the element still belongs to this event, so a stale or foreign SoundListID reads as
// nothing assigned.
const SoundListElement* SoundTables::Assigned(int eventId) const {
  const SoundEventRecord* e = Event(eventId);
  if (!e || e->NodeType != kNodeEvent) return nullptr;
  const SoundListElement* element = Element(e->SoundListID);
  return element && element->soundeventid == eventId ? element : nullptr;
}

std::vector<const SoundListElement*> SoundTables::ElementsOf(int eventId) const {
  std::vector<const SoundListElement*> out;
  for (const SoundListElement& e : elements)
    if (e.soundeventid == eventId) out.push_back(&e);
  return out;
}

// Returns the first file element of the event; Defaults gives each event exactly one.
SoundListElement* SoundTables::FileElement(int eventId) {
  for (SoundListElement& e : elements)
    if (e.soundeventid == eventId && e.sourcetype == kSourceFile) return &e;
  return nullptr;
}

void SoundTables::SetElementNames(const SoundTexts& texts) {
  for (const SoundEventRecord& event : events) {
    int builtIns = 0;
    // Counts built-ins first so a lone built-in is named plainly while two get numbers: event 4
    // shows "Standard Sound 1" for PLYSEL and "Standard Sound 2" for CARDDEAL.
    for (const SoundListElement* e : ElementsOf(event.id)) builtIns += e->sourcetype == kSourceBuiltIn;
    int n = 0;
    for (const SoundListElement* c : ElementsOf(event.id)) {
      // ElementsOf hands out const pointers, so the mutable element is found again by id.
      SoundListElement& e = *Element(c->id);
      if (e.sourcetype == kSourceSilence)
        e.name = "(" + texts.None + ")";
      else if (e.sourcetype == kSourceFile)
        e.name = e.value;
      else
        e.name = builtIns > 1 ? texts.StandardSound + " " + std::to_string(++n) : texts.StandardSound;
    }
  }
}

SoundImage LoadElementSound(const SoundListElement& element, const BuiltInSounds& builtIns) {
  // A file element with no path falls through to the code below and, being no built-in, loads
  // nothing, just as silence does.
  if (element.sourcetype == kSourceFile && !element.value.empty()) {
    WaveFile file = ReadWaveFile(std::filesystem::u8path(element.value));
    // A file that fails its check gives no image; the reason held in Check is dropped here.
    return file.Check ? std::make_shared<const std::vector<uint8_t>>(std::move(file.Image)) : nullptr;
  }
  std::optional<std::vector<uint8_t>> bytes;
  // Without a builtIns reader, no built-in sound loads.
  if (element.sourcetype == kSourceBuiltIn && builtIns) bytes = builtIns(element.value);
  if (!bytes || !CheckWave(*bytes)) return nullptr;
  return std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
}

void SoundTables::Assign(int elementId, const BuiltInSounds& builtIns) {
  const SoundListElement* element = Element(elementId);
  // An unknown element, or an element whose event is unknown, leaves everything unchanged.
  if (!element) return;
  SoundEventRecord* event = Event(element->soundeventid);
  if (!event) return;
  event->SoundListID = elementId;
  // The image is replaced even when loading fails, so a failed load silences the event while the
  // new selection is kept.
  event->SoundResource = LoadElementSound(*element, builtIns);
}

// Reloads through each event's current SoundListID and skips the group record.
void SoundTables::LoadAll(const BuiltInSounds& builtIns) {
  for (SoundEventRecord& e : events)
    if (e.NodeType == kNodeEvent) Assign(e.SoundListID, builtIns);
}

bool LoadSoundAssignments(const std::filesystem::path& file, SoundTables& tables, const BuiltInSounds& builtIns) {
  // A missing file counts as success and touches nothing, so sounds that were not yet loaded stay
  // unloaded.
  if (!FileExists(file)) return true;
  const auto bytes = ReadWholeFile(file, kMaxAssignmentsFileSize);
  if (!bytes) return false;
  bool whole = false;
  const std::optional<IniFile> ini = ParseIni(*bytes, whole);
  // Only text holding a NUL byte stops here; any other damage merely clears whole, and the rest is
  // still applied.
  if (!ini) return false;
  for (SoundEventRecord& event : tables.events) {
    if (event.NodeType != kNodeEvent) continue;
    const std::string standardName = IniValue(*ini, event.id, "standardname", "");
    const std::string customName = IniValue(*ini, event.id, "customname", "");
    // A section without a choice falls back to the standard sound, and any unknown word acts as
    // standard too.
    const std::string selected = Lower(IniValue(*ini, event.id, "selected", "standard"));
    // Every event's section says what the event plays.
    const std::string stored = Lower(IniValue(*ini, event.id, "selected", ""));
    // The damage check uses the raw value with an empty fallback, so a missing key fails it even
    // though selection above still proceeds.
    whole = whole && (stored == "standard" || stored == "custom" || stored == "none");
    const SoundListElement* custom = nullptr;
    // A stored path fills the file element even when the event does not select it, so the path
    // survives the next save.
    if (!customName.empty()) {
      SoundListElement* f = tables.FileElement(event.id);
      if (f) {
        f->name = f->value = customName;
        custom = f;
      }
    }
    const SoundListElement* standard = nullptr;
    // The last built-in whose resource name matches wins; names compare case-sensitively.
    if (!standardName.empty())
      for (const SoundListElement* e : tables.ElementsOf(event.id))
        if (e->sourcetype == kSourceBuiltIn && e->value == standardName) standard = e;
    // When the chosen kind has no matching element, such as custom with no path or a standardname
    // the event does not offer, chosen stays null and the event keeps its current assignment.
    const SoundListElement* chosen = nullptr;
    if (selected == "none") {
      for (const SoundListElement* e : tables.ElementsOf(event.id))
        if (e->sourcetype == kSourceSilence) chosen = e;
    } else if (selected == "custom") {
      chosen = custom;
    } else {
      chosen = standard;
    }
    // The file element's path may have changed even when the assignment stays.
    const SoundListElement* before = tables.Assigned(event.id);
    if (chosen && (chosen != before || chosen->sourcetype == kSourceFile)) tables.Assign(chosen->id, builtIns);
  }
  return whole;
}

// Each event becomes a CRLF section followed by a blank line, for example "[4]", "customname=",
// "standardname=CARDDEAL", "selected=standard". customname is always written, empty when no path
// is set; standardname is written only for a built-in, which LoadSoundAssignments needs to pick it
// again.
std::string SoundAssignmentsText(const SoundTables& tables) {
  std::string out;
  for (const SoundEventRecord& event : tables.events) {
    if (event.NodeType != kNodeEvent) continue;
    const SoundListElement* file = nullptr;
    for (const SoundListElement* e : tables.ElementsOf(event.id))
      if (e->sourcetype == kSourceFile) file = e;
    out += "[" + std::to_string(event.id) + "]\r\n";
    out += "customname=" + (file ? file->value : std::string()) + "\r\n";
    const SoundListElement* assigned = tables.Assigned(event.id);
    // An event with no valid assignment is written as none.
    const int source = assigned ? assigned->sourcetype : kSourceSilence;
    if (source == kSourceFile) {
      out += "selected=custom\r\n";
    } else if (source == kSourceBuiltIn) {
      out += "standardname=" + assigned->value + "\r\n";
      out += "selected=standard\r\n";
    } else {
      out += "selected=none\r\n";
    }
    out += "\r\n";
  }
  return out;
}

bool SaveSoundAssignments(const std::filesystem::path& file, const SoundTables& tables) {
  const std::string text = SoundAssignmentsText(tables);
  // The string's bytes are written as they are, with no conversion or byte-order mark.
  return WriteFileAtomic(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace quillon::audio
