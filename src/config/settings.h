#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillon {

// What the defaults of a few settings depend on.
struct MachineFacts {
  int ScreenWidth = 1280;
  bool EightBit = false;   // a display of 8 bits per pixel or fewer
  bool TabletPC = false;
  std::string ProgramFolder;        // where the program's pictures live
  std::string PictureSourceFolder;  // the folder pictures are added from by default
  int WorkAreaLeft = 0;
  int WorkAreaTop = 0;
};

enum class SettingType { Integer, Boolean, String };

using SettingValue = std::variant<int32_t, bool, std::string>;

// One setting of the store: its section, key, type and default.
struct SettingDef {
  std::string_view Section;
  std::string_view Key;
  SettingType Type;
  SettingValue Default;
};

// Every setting with its default on the given machine, in the order they are read at start.
std::vector<SettingDef> SettingDefinitions(const MachineFacts& machine);
// The definition of one key, or nullopt.
std::optional<SettingDef> FindSetting(const MachineFacts& machine, std::string_view section, std::string_view key);

// Where stored values come from and go to (an INI file in the window; a map in tests).
// Integers and Booleans are stored as integers (Booleans 0 or 1), strings as strings.
class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;
  virtual std::optional<std::string> Read(std::string_view section, std::string_view key) = 0;
  virtual void Write(std::string_view section, std::string_view key, const std::string& value) = 0;
  virtual void RemoveSection(std::string_view section) = 0;
  // Makes the writes durable; false when they could not be stored.
  virtual bool Flush() { return true; }
  // The stored settings did not read cleanly (or something else stands in their file's place).
  virtual bool Damaged() const { return false; }
};

class MemorySettingsBackend final : public SettingsBackend {
 public:
  std::optional<std::string> Read(std::string_view section, std::string_view key) override;
  void Write(std::string_view section, std::string_view key, const std::string& value) override;
  void RemoveSection(std::string_view section) override;
  std::map<std::string, std::map<std::string, std::string>> Sections;
};

// The settings of a run: read once at start, kept in memory, written once at close.
class Settings {
 public:
  explicit Settings(MachineFacts machine = {});

  // Reads every setting; a missing or malformed value yields its default.
  void Load(SettingsBackend& backend);
  // Writes every setting except those written by their own commands ("LocalizerExt",
  // "InterfaceStyle") and the "Players" section; false when the store could not keep them.
  [[nodiscard]] bool Save(SettingsBackend& backend) const;
  // "/CLEAR": erases the settings sections but keeps the start counter "u".
  static void Clear(SettingsBackend& backend);

  int32_t Int(std::string_view key, std::string_view section = "Cards") const;
  bool Bool(std::string_view key, std::string_view section = "Cards") const;
  std::string String(std::string_view key, std::string_view section = "Cards") const;
  void SetInt(std::string_view key, int32_t v, std::string_view section = "Cards");
  void SetBool(std::string_view key, bool v, std::string_view section = "Cards");
  void SetString(std::string_view key, std::string v, std::string_view section = "Cards");

  const MachineFacts& Machine() const { return machine_; }
  // The keys whose values differ between the two ("section/key"; a Boolean equals the integer 0 or 1).
  std::vector<std::string> DifferentKeys(const Settings& other) const;
  bool SameValues(const Settings& other) const { return DifferentKeys(other).empty(); }

 private:
  SettingValue Value(std::string_view section, std::string_view key) const;
  void Normalize();

  MachineFacts machine_;
  std::map<std::pair<std::string, std::string>, SettingValue> values_;
};

}  // namespace quillon
