#include "records/damaged_files.h"

#include <algorithm>
#include <system_error>

#include "i18n/text.h"

namespace quillon::records {

namespace {
constexpr int kMaxCopies = 100;
}  // namespace

std::filesystem::path CopyAsideName(const std::filesystem::path& file) {
  std::error_code ec;
  for (int n = 1; n <= kMaxCopies; ++n) {
    std::filesystem::path copy = file;
    copy += ".corrupt";
    if (n > 1) copy += std::to_string(n);
    if (!std::filesystem::exists(std::filesystem::symlink_status(copy, ec))) return copy;
  }
  return {};
}

bool IsNotAFile(const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(file, ec);
  return std::filesystem::exists(st) && !std::filesystem::is_regular_file(st);
}

void DamagedFiles::Keep(const std::filesystem::path& file, DamageKind kind) {
  if (Contains(file)) return;
  if (IsNotAFile(file)) {
    files_.push_back({file, {}, DamageKind::NotAFile});
    return;
  }
  DamagedFile d{file, CopyAsideName(file), kind};
  std::error_code ec;
  if (d.Copy.empty() || !std::filesystem::copy_file(file, d.Copy, std::filesystem::copy_options::none, ec) || ec)
    d.Copy.clear();
  files_.push_back(std::move(d));
}

bool DamagedFiles::Contains(const std::filesystem::path& file) const {
  return std::any_of(files_.begin(), files_.end(), [&](const DamagedFile& d) { return d.File == file; });
}

std::string DamagedFiles::Message() const {
  if (files_.empty()) return {};
  std::string text =
      files_.size() == 1
          ? QUILLON_TR("Records", "A data file was damaged; what could be read of it is kept:") + "\n"
          : QUILLON_TR("Records", "Some data files were damaged; what could be read of them is kept:") + "\n";
  for (const DamagedFile& d : files_) {
    text += "\n" + d.File.string();
    if (d.Kind == DamageKind::NotAFile) {
      text += " " + QUILLON_TR("Records", "(not a file: left as it is)");
      continue;
    }
    if (d.Kind == DamageKind::Unused)
      text += " " + QUILLON_TR("Records", "(not used this time: it depends on a damaged file)");
    if (d.Copy.empty())
      text += " " + QUILLON_TR("Records", "(no copy could be made)");
    else if (d.Kind == DamageKind::Unused)
      text += "\n    " + QUILLON_TR("Records", "copy:") + " " + d.Copy.string();
    else
      text += "\n    " + QUILLON_TR("Records", "copy of the damaged file:") + " " + d.Copy.string();
  }
  return text;
}

}  // namespace quillon::records
