/*
 * Takes the info from what follows the last '~', less a leading "making cans": "B1 ~FINAL DIE 5
 * ~making cans, night shift" gives "night shift".
 */
#include "record/additional_info.h"

namespace qv {

std::string DeriveAdditionalInfo(std::string_view title) {
    const std::size_t k = title.rfind('~');
    if (k == std::string_view::npos || k == 0) return std::string(title);
    if (title.substr(0, k).find('~') == std::string_view::npos)
        return {};  // only the position's '~'
    // A last '~' at index 10 or earlier does not count as the info's separator, so "a ~b ~c" comes
    // back whole.
    if (k <= 10) return std::string(title);
    const std::string_view rest = title.substr(k + 1);
    constexpr std::string_view kMakingCans = "making cans";
    if (rest.size() > 10 && rest.starts_with(kMakingCans)) {
        if (rest.size() == kMakingCans.size()) return {};
        if (rest.substr(kMakingCans.size()).starts_with(", "))
            return std::string(rest.substr(kMakingCans.size() + 2));
        return std::string(rest.substr(kMakingCans.size()));
    }
    return std::string(rest);
}

}  // namespace qv
