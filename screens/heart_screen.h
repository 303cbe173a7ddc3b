#pragma once

namespace krantel {

// Banner and the red heart in the body; leaves the body window and the
// attribute yellow on black for the text beside the heart.
void DrawHeartScreen();
// 14 February.
void ShowValentine();

}  // namespace krantel
