#pragma once
// The pager of the day page: 19 counted lines a page in the 20-row body,
// a key wait before the next page, and the category headings.
#include <cstdint>
#include <string_view>

namespace krantel {

// Lines on the current page of the day page, counting the one about to be
// written; never reset between categories.
inline std::int16_t LineCount = 0;

// Called before each line written into the body. Before the 20th line of
// a page it waits for a key and clears the body: that line opens the new page.
void CountLine();

// Writes the heading " <title> van <DayText> <MonthName>:" in yellow and
// leaves the attribute white on cyan. A heading never ends a page alone.
void WriteCategoryHeading(std::string_view CategoryTitle);

}  // namespace krantel
