#pragma once

#include <QString>

namespace quillon {

// The program folder: the read-only data that comes with Quillon (card sets, built-in pictures,
// backgrounds, sounds). It is found relative to the running executable, so that a build tree and an
// installed tree both work without configuration:
//   installed:   <prefix>/bin/quillon      reads <prefix>/share/quillon
//   build tree:  <build>/quillon           reads <build>/share/quillon
// The environment variable QUILLON_PROGRAM_FOLDER, when set, names the folder instead (tests, and
// running a build against another tree's data). The folder may not exist; every reader then finds no
// files and falls back to what is drawn in code.
QString ProgramFolder();

// The folder beside the given executable folder, by the rule above (no environment variable).
QString ProgramFolderFor(const QString& executableFolder);

}  // namespace quillon
