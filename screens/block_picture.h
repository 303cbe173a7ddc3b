#pragma once
// Pictures drawn in full blocks, each row given by the runs of columns that
// hold a block; every other column of the row is a blank.
#include <initializer_list>
#include <string>

namespace krantel {

constexpr char kFullBlock = '\xDB';

// Columns first..last (1-based, inclusive); the default run is empty.
struct BlockRun {
  int first = 1;
  int last = 0;
};

// A row of `width` blanks with a block in each column of the runs.
std::string BlockRow(int width, std::initializer_list<BlockRun> runs);

}  // namespace krantel
