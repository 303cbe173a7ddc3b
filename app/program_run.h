#pragma once
#include <string>

#include "console/console.h"

namespace krantel {

// One whole run of the program on the given device: the day chosen from
// the first argument (or today), the screens of the day, the day page.
// Returns the exit code; the terminal is restored on every way out.
int RunKrantel(DeviceKind device, const std::string& firstArgument);

}  // namespace krantel
