#pragma once

namespace krantel {

// Clears the screen and draws the three-row title banner in white on blue
// with a black separator row under it. Leaves the window on row 4 and the
// attribute white on cyan.
void DrawBanner();

}  // namespace krantel
