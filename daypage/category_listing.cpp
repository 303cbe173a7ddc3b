#include "daypage/category_listing.h"

namespace krantel {

void ListCategory(std::string_view, std::string_view) {}

}  // namespace krantel
