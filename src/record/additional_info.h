#pragma once
// The "Additional info" part of a data file's title. A title composed by the
// database save reads "bodymaker ~position date[ ~making cans[, info]| ~info]".

#include <string>
#include <string_view>

namespace qv {

// The additional info of `title` (the file name without ".dat").
std::string DeriveAdditionalInfo(std::string_view title);

}  // namespace qv
