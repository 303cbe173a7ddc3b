#include "screens/heart_screen.h"

namespace krantel {

void DrawHeartScreen() {}
void ShowValentine() {}

}  // namespace krantel
