#include "shell/qt_settings_backend.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include "io/binary_io.h"

namespace quillon {

namespace {

constexpr std::uintmax_t kMaxSettingsFileSize = 16u * 1024u * 1024u;
// A lock names its owner at once; one that names none after this long was left by a kill.
constexpr qint64 kUnreadableLockSeconds = 60;

std::filesystem::path FsPath(const QString& file) { return QFile::encodeName(file).toStdString(); }

// Text as QSettings writes it ends every line, holds no NUL byte and is UTF-8: a file that does not is
// cut or garbled even where QSettings' own reading finds nothing wrong.
bool LooksWritten(const QByteArray& bytes) {
  if (bytes.isEmpty()) return true;
  if (!bytes.endsWith('\n') || bytes.contains('\0')) return false;
  return QString::fromUtf8(bytes).toUtf8() == bytes;
}

}  // namespace

int RemoveLeftoverSettingsFiles(const QString& iniFile) {
  const QFileInfo info(iniFile);
  const QDir folder = info.absoluteDir();
  const QString name = QRegularExpression::escape(info.fileName());
  // The temporary files of a write that a kill interrupted: QSettings' own ("<file>.XXXXXX") and ours.
  const QRegularExpression temporary("^" + name + R"(\.([A-Za-z0-9]{6}|tmp)$)");
  int removed = 0;
  for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
    if (!entry.isSymLink() && entry.isFile() && temporary.match(entry.fileName()).hasMatch() &&
        QFile::remove(entry.filePath()))
      ++removed;
  // The lock QSettings takes while it writes: gone only when its owner is (a running program keeps it).
  const QString lockName = iniFile + ".lock";
  if (QFileInfo(lockName).isFile() && !QFileInfo(lockName).isSymLink()) {
    QLockFile lock(lockName);
    lock.setStaleLockTime(0);
    qint64 pid = 0;
    QString host, application;
    if (lock.tryLock(0)) {
      lock.unlock();  // removes the file
      ++removed;
    } else if (!lock.getLockInfo(&pid, &host, &application) &&
               QFileInfo(lockName).lastModified().secsTo(QDateTime::currentDateTime()) > kUnreadableLockSeconds &&
               QFile::remove(lockName)) {
      ++removed;  // killed before it named its owner
    }
  }
  return removed;
}

QtSettingsBackend::QtSettingsBackend(const QString& iniFile) : file_(iniFile) {
  RemoveLeftoverSettingsFiles(file_);
  QByteArray bytes;
  const PathKind kind = KindAfterLinks(FsPath(file_));
  if (kind == PathKind::Regular) {
    const auto read = ReadWholeFile(FsPath(file_), kMaxSettingsFileSize);
    if (read)
      bytes = QByteArray(reinterpret_cast<const char*>(read->data()), static_cast<qsizetype>(read->size()));
    else
      damaged_ = true;  // unreadable or too large: nothing of it is used
  } else if (kind != PathKind::Missing) {
    refused_ = true;
  }
  damaged_ = damaged_ || !LooksWritten(bytes);
  OpenCopy(bytes);
}

QtSettingsBackend::~QtSettingsBackend() {
  if (changed_) Flush();
}

void QtSettingsBackend::OpenCopy(const QByteArray& bytes) {
  if (!private_.isValid()) return;
  const QString copy = private_.filePath("Quillon.conf");
  {
    QFile out(copy);
    if (out.open(QIODevice::WriteOnly)) out.write(bytes);
  }
  settings_ = std::make_unique<QSettings>(copy, QSettings::IniFormat);
  if (settings_->status() != QSettings::NoError) damaged_ = true;
  if (!damaged_) return;
  // What could be read goes into a fresh store, which writes only that: QSettings keeps reporting the
  // damage of the file it read at every later write (every write would look failed), and may keep
  // lines it could not make sense of.
  QList<std::pair<QString, QVariant>> values;
  for (const QString& key : settings_->allKeys()) values.append({key, settings_->value(key)});
  settings_.reset();
  QFile::remove(copy);
  settings_ = std::make_unique<QSettings>(copy, QSettings::IniFormat);
  for (const auto& [key, value] : values) settings_->setValue(key, value);
}

QString QtSettingsBackend::Path(std::string_view section, std::string_view key) {
  return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + '/' +
         QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

std::optional<std::string> QtSettingsBackend::Read(std::string_view section, std::string_view key) {
  if (!settings_) {
    const auto it = memory_.find(Path(section, key));
    return it == memory_.end() ? std::nullopt : std::optional(it->second.toStdString());
  }
  const QVariant v = settings_->value(Path(section, key));
  if (!v.isValid()) return std::nullopt;
  return v.toString().toStdString();
}

void QtSettingsBackend::Write(std::string_view section, std::string_view key, const std::string& value) {
  if (settings_)
    settings_->setValue(Path(section, key), QString::fromStdString(value));
  else
    memory_[Path(section, key)] = QString::fromStdString(value);
  changed_ = true;
}

void QtSettingsBackend::RemoveSection(std::string_view section) {
  const QString name = QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size()));
  if (settings_) settings_->remove(name);
  std::erase_if(memory_, [&](const auto& entry) { return entry.first.startsWith(name + '/'); });
  changed_ = true;
}

bool QtSettingsBackend::Flush() {
  if (!settings_) return false;
  settings_->sync();
  if (settings_->status() != QSettings::NoError) return false;
  const auto bytes = ReadWholeFile(FsPath(settings_->fileName()), kMaxSettingsFileSize);
  QDir().mkpath(QFileInfo(file_).absolutePath());
  if (!bytes || !WriteFileAtomic(FsPath(file_), *bytes)) return false;
  changed_ = false;
  return true;
}

}  // namespace quillon
