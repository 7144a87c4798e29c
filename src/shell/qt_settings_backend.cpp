#include "shell/qt_settings_backend.h"

namespace quillon {

QString QtSettingsBackend::Path(std::string_view section, std::string_view key) {
  return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + '/' +
         QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

std::optional<std::string> QtSettingsBackend::Read(std::string_view section, std::string_view key) {
  const QVariant v = settings_.value(Path(section, key));
  if (!v.isValid()) return std::nullopt;
  return v.toString().toStdString();
}

void QtSettingsBackend::Write(std::string_view section, std::string_view key, const std::string& value) {
  settings_.setValue(Path(section, key), QString::fromStdString(value));
}

void QtSettingsBackend::RemoveSection(std::string_view section) {
  settings_.remove(QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())));
}

}  // namespace quillon
