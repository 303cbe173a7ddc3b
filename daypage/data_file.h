#pragma once
// Data files and their records: the month table, finding a file by its DOS
// name, and reading records by the DOS text rules (CR ends a line, Ctrl-Z
// ends the file). A file streams through a fixed buffer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "daypage/record_reader.h"

namespace krantel {

inline std::string MonthExt;   // ".MRT", or ".DAG" for a month text outside the table
inline std::string MonthName;  // "maart"; left as it was outside the table

struct MonthRow {
  std::string_view text;  // MonthText
  std::string_view ext;   // MonthExt
  std::string_view name;  // MonthName
};

inline constexpr std::array<MonthRow, 12> kMonthTable = {{
    {"01", ".JAN", "januari"},   {"02", ".FEB", "februari"}, {"03", ".MRT", "maart"},
    {"04", ".APR", "april"},     {"05", ".MEI", "mei"},      {"06", ".JUN", "juni"},
    {"07", ".JUL", "juli"},      {"08", ".AUG", "augustus"}, {"09", ".SEP", "september"},
    {"10", ".OKT", "oktober"},   {"11", ".NOV", "november"}, {"12", ".DEC", "december"},
}};

// Sets MonthExt and MonthName from MonthText.
void SelectMonth();

inline constexpr std::size_t kDataBufferSize = 64 * 1024;

// One open data file. Closed by CloseDataFile; the destructor only closes
// what an early end of the program left open.
struct DataFile {
  int fd = -1;
  std::string name;  // the DOS name, for the run-time error report
  ReadWindow window;
  std::unique_ptr<std::uint8_t[]> buffer;  // kDataBufferSize bytes, kept from open to open
  bool drained = false;                    // a read has found the end of the file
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
// A failed close ends the program with the run-time error report.
void CloseDataFile(DataFile& file);

// The file as a byte source for the reader: the next buffer full. A failed
// read ends the program with the run-time error report.
bool Refill(DataFile& file);

}  // namespace krantel
