#include "screens/animal_day.h"

namespace krantel {

void ShowAnimalDay() {}

}  // namespace krantel
