#include "daypage/data_file.h"

#include <unistd.h>

#include <cerrno>

#include "app/day_key.h"
#include "console/console.h"
#include "daypage/file_lookup.h"

namespace krantel {
namespace {

// The DOS error number for a failed disk read, used for a failed close too.
constexpr int kDiskReadError = 100;

void CloseQuietly(DataFile& file) {
  if (file.fd >= 0) ::close(file.fd);
  file.fd = -1;
}

}  // namespace

void SelectMonth() {
  MonthExt = ".DAG";
  for (const MonthRow& row : kMonthTable) {
    if (MonthText == row.text) {
      MonthExt = row.ext;
      MonthName = row.name;
      return;
    }
  }
}

DataFile::~DataFile() { CloseQuietly(*this); }

bool OpenDataFile(DataFile& file, std::string_view dosName) {
  CloseQuietly(file);
  const int fd = OpenByDosName(dosName);
  if (fd < 0) return false;
  file.fd = fd;
  file.name = dosName;
  if (!file.buffer) file.buffer = std::make_unique_for_overwrite<std::uint8_t[]>(kDataBufferSize);
  file.window = {};
  file.drained = false;
  return true;
}

bool Refill(DataFile& file) {
  if (file.fd < 0 || file.drained) return false;
  ssize_t size;
  do {
    size = ::read(file.fd, file.buffer.get(), kDataBufferSize);
  } while (size < 0 && errno == EINTR);
  if (size < 0) RuntimeErrorStop(kDiskReadError, file.name);
  if (size == 0) {
    file.drained = true;
    return false;
  }
  SetWindowBytes(file.window, file.buffer.get(), static_cast<std::size_t>(size));
  return true;
}

bool AtEndOfFile(DataFile& file) { return AtEndOfBytes(file); }

void ReadRecord(DataFile& file, DayRecord& record) { ReadRecordFrom(file, record); }

void CloseDataFile(DataFile& file) {
  if (file.fd < 0) return;
  const int fd = file.fd;
  file.fd = -1;  // closed even when the close fails: never closed twice
  file.window = {};
  // After EINTR Linux has closed the descriptor all the same.
  if (::close(fd) != 0 && errno != EINTR) RuntimeErrorStop(kDiskReadError, file.name);
}

}  // namespace krantel
