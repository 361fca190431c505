#pragma once
// Names compared as the original's file system compares them: ASCII letters
// without regard to case, every other byte as it is.

#include <string_view>

namespace qv {

bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace qv
