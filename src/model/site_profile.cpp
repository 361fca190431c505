#include "model/site_profile.h"

#include <unistd.h>

#include <array>

namespace qv {

namespace {

struct SiteEntry {
    std::string_view computerName;
    int profile;
};

// No site has asked for a profile on this platform yet. Names are compared
// exactly; several names may share a profile.
constexpr std::array<SiteEntry, 0> kSites{};

}  // namespace

int SiteProfileOf(std::string_view computerName) {
    for (const auto& site : kSites)
        if (site.computerName == computerName) return site.profile;
    return 0;
}

std::string LocalComputerName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

}  // namespace qv
