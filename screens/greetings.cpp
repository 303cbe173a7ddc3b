#include "screens/greetings.h"

namespace krantel {

void ShowGreetingA() {}
void ShowGreetingB() {}

}  // namespace krantel
