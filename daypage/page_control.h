#pragma once
#include <cstdint>
#include <string_view>

namespace krantel {

// Lines on the current page of the day page, counting the one about to be
// written; never reset between categories.
inline std::int16_t LineCount = 0;

}  // namespace krantel
