#pragma once
// Data files and their records: the month table, finding a file by its DOS
// name, and reading records by the DOS text rules (CR ends a line, Ctrl-Z
// ends the file). A file streams through a fixed buffer.
#include <cstdint>
#include <string>
#include <string_view>

namespace krantel {

inline std::string MonthExt;   // ".MRT", or ".DAG" for a month text outside the table
inline std::string MonthName;  // "maart"; left as it was outside the table

// Sets MonthExt and MonthName from MonthText.
void SelectMonth();

struct DayRecord {
  std::string RecKey;        // columns 1-4
  std::string RecYear;       // columns 5-8
  std::uint8_t RecKind = 0;  // column 9
  std::string RecText;       // columns 10-83
};

struct DataFile;  // defined by the implementation below; owned through OpenDataFile

}  // namespace krantel
