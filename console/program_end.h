#pragma once
// Ending the program from anywhere: the console throws this, the entry point
// catches it and returns its code, and the terminal is restored on the way.
namespace krantel {

struct ProgramEnd {
  int code;
};

}  // namespace krantel
