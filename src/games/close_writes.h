#pragma once

// The data files the close writes, run so that a failure (a full disk, a file that is not a file) is
// known: each write reports, the failed ones can be tried again, and the player is told once which
// files could not be written.

#include <functional>
#include <string>
#include <vector>

namespace quillon {

struct CloseWrite {
  std::string File;             // the file's name as the player knows it
  std::function<bool()> Write;  // false when the file could not be written
};

// Why nothing can be written at the path (what stands there after its links are followed: a folder, a
// FIFO, a device, a link to nothing...), in the player's words; empty when a file can be written there.
std::string WriteRefusalText(const std::string& file);

// Runs every write in order; the ones that failed, in order.
std::vector<CloseWrite> RunCloseWrites(const std::vector<CloseWrite>& writes);

// The one message about what could not be written. `autoSaveFile` names the auto-save file when the
// game in progress could not be kept there (empty when it was kept); `gameCounted` tells whether it
// was counted as lost instead (its log record written).
std::string CloseWriteFailureText(const std::vector<CloseWrite>& failed, const std::string& autoSaveFile,
                                  bool gameCounted);

}  // namespace quillon
