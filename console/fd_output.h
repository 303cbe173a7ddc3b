#pragma once
#include <string_view>

namespace krantel {

// Writes all of `bytes` to `fd`, retrying after signals and short writes.
// Returns false when the output is gone (closed pipe, hung-up terminal).
bool WriteAll(int fd, std::string_view bytes) noexcept;

}  // namespace krantel
