#include "daypage/file_lookup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace krantel {
namespace {

// Only a regular file is opened at all: opening a device can have effects
// of its own. O_NONBLOCK: should the name turn into a FIFO in between,
// opening it must not wait for a writer; fstat then passes it over.
int OpenRegularFile(const std::string& name) {
  struct stat named {};
  if (::stat(name.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return -1;
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
  ::close(fd);
  return -1;
}

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }


// The names in the current directory that differ from dosName only in
// letter case, smallest first.
std::vector<std::string> OtherCaseNames(std::string_view dosName) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(".", error), end; entry != end;
       entry.increment(error)) {
    std::string name = entry->path().filename().string();
    if (name != dosName && SameIgnoringCase(name, dosName)) names.push_back(std::move(name));
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, UpperAscii, UpperAscii);
}

int OpenByDosName(std::string_view dosName) {
  if (const int fd = OpenRegularFile(std::string(dosName)); fd >= 0) return fd;
  for (const std::string& name : OtherCaseNames(dosName))
    if (const int fd = OpenRegularFile(name); fd >= 0) return fd;
  return -1;
}

}  // namespace krantel
