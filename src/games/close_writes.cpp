#include "games/close_writes.h"

#include "i18n/text.h"

namespace quillon {

std::vector<CloseWrite> RunCloseWrites(const std::vector<CloseWrite>& writes) {
  std::vector<CloseWrite> failed;
  for (const CloseWrite& w : writes)
    if (!w.Write()) failed.push_back(w);
  return failed;
}

std::string CloseWriteFailureText(const std::vector<CloseWrite>& failed, const std::string& autoSaveFile,
                                  bool gameCounted) {
  std::string text = QUILLON_TR("quillon::Games", "These files could not be written (the disk may be full):") + "\n";
  for (const CloseWrite& w : failed) text += "\n" + w.File;
  if (!autoSaveFile.empty())
    text += "\n" + autoSaveFile + " " +
            (gameCounted ? QUILLON_TR("quillon::Games", "(the game in progress was counted as lost instead)")
                         : QUILLON_TR("quillon::Games", "(the game in progress could be neither saved nor counted)"));
  if (!failed.empty())
    text += "\n\n" + QUILLON_TR("quillon::Games",
                                "The files keep what they held before. Free some space and retry, or quit anyway.");
  return text;
}

}  // namespace quillon
