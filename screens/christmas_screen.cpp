#include "screens/christmas_screen.h"

#include <array>

#include "console/console.h"
#include "screens/banner.h"
#include "screens/block_picture.h"
#include "screens/write_at.h"

namespace krantel {
namespace {

constexpr int kTreeWidth = 40;

// Four tiers of branches, each narrow at its top.
constexpr std::array<BlockRun, 14> kCrownRows = {{
    {25, 25}, {24, 26}, {21, 29}, {17, 33}, {24, 26}, {21, 29}, {16, 34},
    {22, 28}, {19, 31}, {15, 35}, {21, 29}, {17, 33}, {14, 36}, {12, 38},
}};
constexpr std::array<BlockRun, 4> kTrunkRows = {{{24, 26}, {24, 26}, {24, 26}, {24, 26}}};

}  // namespace

void ShowChristmas() {
  DrawBannerAndBody(0x02);  // green on black
  WriteLine();  // the first body row stays empty
  for (BlockRun run : kCrownRows) WriteLine(BlockRow(kTreeWidth, {run}));
  SetCurrentAttr(0x06);  // brown on black
  for (BlockRun run : kTrunkRows) WriteLine(BlockRow(kTreeWidth, {run}));
  SetCurrentAttr(0x0E);
  WriteAt(55, 11, "Kerstmis");
  SetCurrentAttr(0x0C);
  WriteAt(42, 18, "Eet niet te veel kalkoen!");
  WaitKey();
}

}  // namespace krantel
