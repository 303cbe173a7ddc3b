#include "daypage/category_listing.h"

#include <array>
#include <cstdint>
#include <string>

#include "app/day_key.h"
#include "console/console.h"
#include "daypage/data_file.h"
#include "daypage/page_control.h"

namespace krantel {
namespace {

constexpr std::uint8_t kYearAttr = 0x34;  // red on cyan
constexpr std::uint8_t kTextAttr = 0x3F;  // white on cyan

struct KindOfCategory {
  std::uint8_t RecKind;
  std::string_view BaseName;
};

// Which category a supplement record belongs to. No letter is given to
// MOP: jokes come only from its month files.
constexpr std::array<KindOfCategory, 6> kKindTable = {{
    {'V', "VERJAAR"},
    {'A', "ALGEMEEN"},
    {'S', "SPORT"},
    {'F', "FILM"},
    {'M', "MUZIEK"},
    {'W', "SPREUK"},
}};

// Only the six kind letters count in lower case too; every other byte
// stays as it is and so matches no category.
std::uint8_t KindLetter(std::uint8_t kind) {
  for (const KindOfCategory& entry : kKindTable)
    if (kind == entry.RecKind + ('a' - 'A')) return entry.RecKind;
  return kind;
}

}  // namespace

std::string_view BaseNameOfKind(std::uint8_t RecKind) {
  const std::uint8_t letter = KindLetter(RecKind);
  for (const KindOfCategory& entry : kKindTable)
    if (entry.RecKind == letter) return entry.BaseName;
  return {};
}

namespace {

void WriteHeadingIfPending(std::string_view CategoryTitle) {
  if (!HeadingPending) return;
  if (FirstCategory) {
    FirstCategory = false;
  } else {
    CountLine();
    WriteLine();
  }
  WriteCategoryHeading(CategoryTitle);
  HeadingPending = false;
}

// " <year> <text>": the year in red, the text in white, at most 80 columns.
void EmitRecord(const DayRecord& record, std::string_view CategoryTitle) {
  WriteHeadingIfPending(CategoryTitle);
  CountLine();
  SetCurrentAttr(kYearAttr);
  Write(" ");
  Write(record.RecYear);
  Write(" ");
  SetCurrentAttr(kTextAttr);
  WriteLine(record.RecText);
}

}  // namespace

void ListCategory(std::string_view CategoryTitle, std::string_view BaseName) {
  SelectMonth();
  HeadingPending = true;
  std::string fileName(BaseName);
  fileName += MonthExt;
  DataFile file;
  if (OpenDataFile(file, fileName)) {
    DayRecord record;
    // In a month file the kind letter is read but not looked at.
    while (!AtEndOfFile(file)) {
      ReadRecord(file, record);
      if (record.RecKey == DayKey) EmitRecord(record, CategoryTitle);
    }
    CloseDataFile(file);
  }
  ListSupplement("AANVUL.DAG", BaseName, CategoryTitle);
  ListSupplement("PRIVE.DAG", BaseName, CategoryTitle);
}

void ListSupplement(std::string_view FileName, std::string_view BaseName,
                    std::string_view CategoryTitle) {
  DataFile file;
  if (!OpenDataFile(file, FileName)) return;
  DayRecord record;
  while (!AtEndOfFile(file)) {
    ReadRecord(file, record);
    if (record.RecKey == DayKey && BaseNameOfKind(record.RecKind) == BaseName)
      EmitRecord(record, CategoryTitle);
  }
  CloseDataFile(file);
}

}  // namespace krantel
