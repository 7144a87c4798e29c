#pragma once

#include <QSettings>

#include "config/settings.h"

namespace quillon {

// The settings store as an INI file through QSettings, with the documented sections and keys.
class QtSettingsBackend final : public SettingsBackend {
 public:
  explicit QtSettingsBackend(const QString& iniFile) : settings_(iniFile, QSettings::IniFormat) {}

  std::optional<std::string> Read(std::string_view section, std::string_view key) override;
  void Write(std::string_view section, std::string_view key, const std::string& value) override;
  void RemoveSection(std::string_view section) override;
  bool Flush() override {
    settings_.sync();
    return settings_.status() == QSettings::NoError;
  }

 private:
  static QString Path(std::string_view section, std::string_view key);
  QSettings settings_;
};

}  // namespace quillon
