#pragma once

namespace krantel {

// The usage screen; ends the program with exit code 1.
[[noreturn]] void ShowHelp();

}  // namespace krantel
