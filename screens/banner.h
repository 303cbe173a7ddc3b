#pragma once
#include <cstdint>

namespace krantel {

// Clears the screen and draws the three-row title banner in white on blue
// with a black separator row under it. Leaves the window on row 4 and the
// attribute white on cyan.
void DrawBanner();

// The banner, then the body (rows 5-24) as the window, cleared in bodyAttr.
void DrawBannerAndBody(std::uint8_t bodyAttr);

}  // namespace krantel
