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

// One open data file. Closed by CloseDataFile; the destructor only closes
// what an early end of the program left open.
struct DataFile {
  int fd = -1;
  std::string name;  // the DOS name, for the run-time error report
  // (the reader's buffer and position follow here)
  DataFile() = default;
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;
  ~DataFile();
};

// Finds the file by its DOS name in the current directory and opens it;
// false when there is none or it cannot be opened (the caller skips it).
bool OpenDataFile(DataFile& file, std::string_view dosName);
// True at the end of the data or when the next byte is Ctrl-Z.
bool AtEndOfFile(DataFile& file);
void ReadRecord(DataFile& file, DayRecord& record);
void CloseDataFile(DataFile& file);

}  // namespace krantel
