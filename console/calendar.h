#pragma once

namespace krantel {

struct CalendarDate {
  int year = 0;
  int month = 0;    // 1-12
  int day = 0;      // 1-31
  int weekday = 0;  // 0 Sunday
};

// Today's date in the local calendar (TZ honoured).
CalendarDate LocalDate();

}  // namespace krantel
