/*
 * Runs the writes done at close, keeps the ones that failed, and builds the one message that tells
 * the player which files were not written and why. WriteRefusalText sorts what stands at a path
 * once its links are followed. NamedWithReason adds that reason to a file's name.
 * CloseWriteFailureText uses both to choose between a "the disk may be full" wording and one that
 * sends the player to move away what stands in the file's place. RunCloseWrites hands back only
 * the failures, so the caller can retry them or pass them to the message.
 */
#include "games/close_writes.h"

#include <algorithm>

#include "i18n/text.h"
#include "io/binary_io.h"

namespace quillon {

// An empty result means a write can be tried: a missing path can be created and a regular file
// replaced. Other breaks out of the switch and gets the general "not a regular file" text after
// it.
std::string WriteRefusalText(const std::string& file) {
  switch (KindAfterLinks(file)) {
    case PathKind::Missing:
    case PathKind::Regular: return {};
    case PathKind::Folder: return QUILLON_TR("quillon::Games", "it is a folder, not a file");
    case PathKind::Fifo: return QUILLON_TR("quillon::Games", "it is a pipe (FIFO), not a file");
    case PathKind::Socket: return QUILLON_TR("quillon::Games", "it is a socket, not a file");
    case PathKind::Device: return QUILLON_TR("quillon::Games", "it is a device, not a file");
    case PathKind::DanglingLink: return QUILLON_TR("quillon::Games", "it is a link to a file that does not exist");
    case PathKind::LinkLoop: return QUILLON_TR("quillon::Games", "its links lead round in a loop");
    case PathKind::Other: break;
  }
  return QUILLON_TR("quillon::Games", "it is not a regular file");
}

namespace {
// The file's name, with the reason it cannot be written when something else stands in its place.
std::string NamedWithReason(const std::string& file) {
  const std::string why = WriteRefusalText(file);
  return why.empty() ? file : file + " (" + why + ")";
}
}  // namespace

// Every write runs even after one fails, so one bad file does not stop the others. The failed
// entries are returned with their Write functions, so the result can be passed straight back here
// to retry.
std::vector<CloseWrite> RunCloseWrites(const std::vector<CloseWrite>& writes) {
  std::vector<CloseWrite> failed;
  for (const CloseWrite& w : writes)
    if (!w.Write()) failed.push_back(w);
  return failed;
}

std::string CloseWriteFailureText(const std::vector<CloseWrite>& failed, const std::string& autoSaveFile,
                                  bool gameCounted) {
  // When something that is not a file stands in the place of each file not written, the disk is not
  // the cause and the message does not send the player to free space.
  bool onlyRefused =
      std::all_of(failed.begin(), failed.end(), [](const CloseWrite& w) { return !WriteRefusalText(w.File).empty(); });
  // The auto-save file counts too. If it failed while a regular file or nothing stood there, the
  // disk may be the cause, so the full-disk wording is used. Example: one failed entry refused as
  // a folder, plus an auto-save path that is a regular file, gives onlyRefused false. With no
  // failed entries, all_of gives true.
  if (!autoSaveFile.empty() && WriteRefusalText(autoSaveFile).empty()) onlyRefused = false;
  std::string text =
      (onlyRefused ? QUILLON_TR("quillon::Games", "These files could not be written:")
                   : QUILLON_TR("quillon::Games", "These files could not be written (the disk may be full):")) +
      "\n";
  for (const CloseWrite& w : failed) text += "\n" + NamedWithReason(w.File);
  if (!autoSaveFile.empty())
    text += "\n" + NamedWithReason(autoSaveFile) + " " +
            (gameCounted ? QUILLON_TR("quillon::Games", "(the game in progress was counted as lost instead)")
                         : QUILLON_TR("quillon::Games", "(the game in progress could be neither saved nor counted)"));
  // The closing advice is about retrying the listed files, so it is left out when only the
  // auto-save failed; that line already says what became of the game.
  if (!failed.empty())
    text += "\n\n" + (onlyRefused ? QUILLON_TR("quillon::Games",
                                               "The files keep what they held before. Move away what stands in their "
                                               "place and retry, or quit anyway.")
                                  : QUILLON_TR("quillon::Games",
                                               "The files keep what they held before. Free some space and retry, or "
                                               "quit anyway."));
  return text;
}

}  // namespace quillon
