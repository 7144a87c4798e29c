#pragma once

#include <QSettings>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "config/settings.h"

namespace quillon {

// Removes what a killed write of the settings left beside the file: temporary files, and the lock of a
// store whose program is gone (a running program's lock stays). The number removed.
int RemoveLeftoverSettingsFiles(const QString& iniFile);

// The settings store as an INI file through QSettings, with the documented sections and keys.
//
// QSettings itself only ever sees a private copy in a folder of its own: the settings file is read
// once, and a write replaces it through the same checked path as every data file (see
// io/binary_io.h). So what stands in the file's place is never blocked on (a FIFO), never replaced (a
// device, a folder, a dangling link), and no lock or temporary file of the store is left beside it.
class QtSettingsBackend final : public SettingsBackend {
 public:
  explicit QtSettingsBackend(const QString& iniFile);
  // Writes what was changed and not yet flushed.
  ~QtSettingsBackend() override;

  std::optional<std::string> Read(std::string_view section, std::string_view key) override;
  void Write(std::string_view section, std::string_view key, const std::string& value) override;
  void RemoveSection(std::string_view section) override;
  bool Flush() override;

  // The file did not read cleanly (cut, garbled, not text: what could be read of it is in the store), or
  // something other than a regular file stands in its place (it was not read).
  bool Damaged() const override { return damaged_ || refused_; }
  bool Refused() const { return refused_; }
  const QString& File() const { return file_; }

 private:
  static QString Path(std::string_view section, std::string_view key);
  // The store on a private copy of the file's bytes.
  void OpenCopy(const QByteArray& bytes);

  QString file_;
  QTemporaryDir private_;
  // Null when no private folder could be made: the values then live in `memory_` and are never written.
  std::unique_ptr<QSettings> settings_;
  std::map<QString, QString> memory_;
  bool damaged_ = false;
  bool refused_ = false;
  bool changed_ = false;
};

}  // namespace quillon
