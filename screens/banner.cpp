#include "screens/banner.h"

namespace krantel {

void DrawBanner() {}

}  // namespace krantel
