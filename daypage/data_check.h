#pragma once
// Finds the traps in a hand-edited data file that make the program lose or
// misread records without a word: short lines that swallow the next one,
// LF-only line ends, an early Ctrl-Z, texts cut at 74 characters, unknown
// kind letters, keys that are no day of the file's month, control bytes
// and UTF-8 text.
#include <string>
#include <string_view>
#include <vector>

namespace krantel {

enum class FileRole {
  MonthFile,   // BASENAME.MON: records of one month
  Supplement,  // AANVUL.DAG, PRIVE.DAG: any month, with kind letters
  Other,       // any other name: only the reading traps are checked
};

struct DataFileKind {
  FileRole role = FileRole::Other;
  int month = 0;  // 1-12 for a month file
};

// What the program takes a file for, from its name (any letter case, any folder).
DataFileKind KindOfFileName(std::string_view path);

struct Finding {
  int line;  // 1-based, as an editor counts lines
  std::string message;
};

std::vector<Finding> CheckDataBytes(std::string_view bytes, DataFileKind kind);

// The DOS names of every file the program reads: the month files of all
// categories, then the two supplements.
std::vector<std::string> AllDataFileNames();

}  // namespace krantel
