#include "daypage/page_control.h"

#include "app/day_key.h"
#include "console/console.h"
#include "daypage/data_file.h"

namespace krantel {
namespace {

constexpr std::int16_t kPageLines = 19;
constexpr std::uint8_t kHeadingAttr = 0x3E;  // yellow on cyan
constexpr std::uint8_t kTextAttr = 0x3F;     // white on cyan

}  // namespace

void CountLine() {
  ++LineCount;
  if (LineCount <= kPageLines) return;
  LineCount = 1;
  WaitKey();
  ClearWindow();
}

void WriteCategoryHeading(std::string_view CategoryTitle) {
  SetCurrentAttr(kHeadingAttr);
  // On the last line of a page the heading would stand without its first
  // record: it goes to the next page instead.
  if (LineCount == kPageLines - 1) LineCount = kPageLines;
  CountLine();
  Write(" ");
  Write(CategoryTitle);
  Write(" van ");
  Write(DayText);
  Write(" ");
  Write(MonthName);
  WriteLine(":");
  SetCurrentAttr(kTextAttr);
}

}  // namespace krantel
