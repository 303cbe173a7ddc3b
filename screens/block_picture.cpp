#include "screens/block_picture.h"

namespace krantel {

std::string BlockRow(int width, std::initializer_list<BlockRun> runs) {
  std::string row(static_cast<std::size_t>(width), ' ');
  for (const BlockRun& run : runs)
    for (int column = run.first; column <= run.last; ++column)
      row[static_cast<std::size_t>(column - 1)] = kFullBlock;
  return row;
}

}  // namespace krantel
