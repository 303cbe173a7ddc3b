#pragma once
#include <string_view>

namespace krantel {

// The maintainers' address on the last line of the help screen; a setting
// of the build.
extern const std::string_view ContactAddress;

// The usage screen; ends the program with exit code 1.
[[noreturn]] void ShowHelp();

}  // namespace krantel
