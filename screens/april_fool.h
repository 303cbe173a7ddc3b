#pragma once

namespace krantel {

// 1 April: the fake virus and the laugh.
void ShowAprilFool();

}  // namespace krantel
