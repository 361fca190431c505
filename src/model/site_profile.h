#pragma once
// The site profile: a few site-specific defaults chosen by the computer's name.

#include <string>
#include <string_view>

namespace qv {

// 1..12 for a computer in the site table, 0 for any other.
int SiteProfileOf(std::string_view computerName);

// This computer's host name (at most 255 characters).
std::string LocalComputerName();

}  // namespace qv
