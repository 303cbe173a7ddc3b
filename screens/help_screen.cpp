#include "screens/help_screen.h"

#include "console/console.h"

namespace krantel {

void ShowHelp() {
  WaitKey();
  SetCursorVisible(true);
  EndProgram(1);
}

}  // namespace krantel
