#pragma once

// Readable dumps of the records' data files, as text or JSON, for the command-line tool.

#include <filesystem>
#include <optional>
#include <string>

namespace quillon::records {

enum class DumpFormat { Text, Json };

enum class RecordFileKind {
  Unknown,
  Statistics,         // tolvarstatn.dat
  OldStatistics,      // tolvarstat.dat, players.dat (shown as imported)
  CustomStatistics,   // tolvarcstat.dat, custstat.dat
  GameLog,            // tolvarlog.dat
  SequenceStatistics,  // tolvarseq.dat
  SequenceLog,        // tolvarlogseq.dat
  CustomSequences,    // tolvarseqcust.dat
  SequenceAutoSave,   // assf.lps
  SavedGame,          // *.tolvar, asg.lpg, LF.lpg
};

// The kind of a file by its name.
RecordFileKind RecordFileKindOf(const std::filesystem::path& file);

// The dump of a file of one of the kinds above; nullopt with a reason in *error when the file is
// missing, unreadable or of no known kind. A damaged file is dumped as far as it reads, with a note.
std::optional<std::string> DumpRecordFile(const std::filesystem::path& file, DumpFormat format,
                                          std::string* error = nullptr);

}  // namespace quillon::records
