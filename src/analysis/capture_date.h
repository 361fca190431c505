#pragma once
// The capture date of a record ("dd-mm-yy", older files "dd/mm/yy") as the
// screens show it: "%d-%b-%Y," with the year 2000 + yy.

#include <string>
#include <string_view>

namespace qv {

// A text that is not a valid date is returned as it stands, with the comma.
std::string FormatCaptureDate(std::string_view dateText);

}  // namespace qv
