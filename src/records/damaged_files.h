#pragma once

// Data files found damaged while loading. Each is copied aside before anything can write over it, so
// that what it held stays available; the player is told once, after start-up, which files were
// damaged and where their copies are.

#include <filesystem>
#include <string>
#include <vector>

namespace quillon::records {

// A free name for a copy of the file set aside: "<file>.corrupt", or "<file>.corrupt2", ... when older
// copies are there (they are never overwritten); empty when a hundred are there.
std::filesystem::path CopyAsideName(const std::filesystem::path& file);

struct DamagedFile {
  std::filesystem::path File;
  std::filesystem::path Copy;  // empty when no copy could be made
};

class DamagedFiles {
 public:
  // Copies the file to "<file>.corrupt" (or "<file>.corrupt2", ... when older copies are there);
  // a file reported twice is copied once.
  void Keep(const std::filesystem::path& file);
  bool Contains(const std::filesystem::path& file) const;
  const std::vector<DamagedFile>& Files() const { return files_; }
  // The one message for the player; empty when nothing was damaged.
  std::string Message() const;

 private:
  std::vector<DamagedFile> files_;
};

}  // namespace quillon::records
