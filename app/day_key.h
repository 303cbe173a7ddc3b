#pragma once
// The day key: the text that names the day shown and that every record key
// is compared with. Today's key is mmdd with leading zeros; a key from the
// command line is used exactly as typed and may have any length.
#include <cstdint>
#include <string>
#include <string_view>

namespace krantel {

inline std::string DayKey;
inline std::string MonthText;  // characters 1-2 of DayKey (shorter past its end)
inline std::string DayText;    // characters 3-4 of DayKey
inline std::int16_t MonthNumber = 0;
inline std::int16_t DayNumber = 0;

// " 3" becomes "03"; any other text is returned unchanged.
std::string ZeroPad(std::string_view twoCharacters);
// Today as mm/dd/yy.
std::string TodayText();
void SetKeyToToday();
void SplitKey();

struct NumberConversion {
  std::int16_t value = 0;  // 0 when the conversion failed
  bool ok = false;
};

// Leading blanks (not tabs), an optional sign, then decimal digits or "$"
// and hexadecimal digits; anything else fails. Only the low 16 bits are
// kept, read as a signed number.
NumberConversion ConvertNumber(std::string_view text);

}  // namespace krantel
