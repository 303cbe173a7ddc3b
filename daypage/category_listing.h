#pragma once
#include <string_view>

namespace krantel {

// True until the first category heading of the day page is written.
inline bool FirstCategory = true;

// Lists the day's records of one category: its month file, then
// AANVUL.DAG and PRIVE.DAG, under one heading. Writes nothing when the
// category has no records.
void ListCategory(std::string_view CategoryTitle, std::string_view BaseName);

}  // namespace krantel
