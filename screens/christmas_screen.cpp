#include "screens/christmas_screen.h"

namespace krantel {

void ShowChristmas() {}

}  // namespace krantel
