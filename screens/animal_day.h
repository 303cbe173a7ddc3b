#pragma once

namespace krantel {

// 4 October, World Animal Day.
void ShowAnimalDay();

}  // namespace krantel
