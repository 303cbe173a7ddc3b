#include "screens/april_fool.h"

namespace krantel {

void ShowAprilFool() {}

}  // namespace krantel
