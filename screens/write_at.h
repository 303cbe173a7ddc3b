#pragma once
// Text placed at a position of the current window, as the special screens
// place their messages beside the pictures.
#include <string_view>

#include "console/console.h"

namespace krantel {

inline void WriteAt(int column, int row, std::string_view text) {
  MoveCursor(column, row);
  Write(text);
}

}  // namespace krantel
