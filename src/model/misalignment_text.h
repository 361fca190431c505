#pragma once
// How a misalignment in thou reads on screen and paper.

#include <string>

namespace qv {

// "%.1f thou", or in metric "%d µm" of thou × 25 truncated (held within an
// int). A value that is not finite reads "--- thou" / "--- µm": a figure
// that is no measurement shows no digits.
std::string MisalignmentText(float thou, bool metric);

}  // namespace qv
