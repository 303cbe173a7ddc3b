#pragma once

namespace krantel {

// 25 and 26 December.
void ShowChristmas();

}  // namespace krantel
