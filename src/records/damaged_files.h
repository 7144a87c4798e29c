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

enum class DamageKind {
  Damaged,   // read in part or not at all
  NotAFile,  // a folder, a FIFO or a device where the file belongs: left as it is, never copied
  Unused,    // whole, but not used this time because a file it depends on was damaged
};

struct DamagedFile {
  std::filesystem::path File;
  std::filesystem::path Copy;  // empty when no copy could be made
  DamageKind Kind = DamageKind::Damaged;
};

class DamagedFiles {
 public:
  // Copies the file to "<file>.corrupt" (or "<file>.corrupt2", ... when older copies are there);
  // a file reported twice is copied once. Something other than a regular file is told as such and
  // never copied.
  void Keep(const std::filesystem::path& file, DamageKind kind = DamageKind::Damaged);
  bool Contains(const std::filesystem::path& file) const;
  const std::vector<DamagedFile>& Files() const { return files_; }
  // The one message for the player; empty when nothing was damaged.
  std::string Message() const;

 private:
  std::vector<DamagedFile> files_;
};

// True when something other than a regular file (or a link to one) sits at the path.
bool IsNotAFile(const std::filesystem::path& file);

}  // namespace quillon::records
