#pragma once
// The menu text of a recent-file entry: "&1 " and the path, shortened to
// about 30 characters by leaving out middle folders ("~/.../Line 2/BM3.dat"),
// with '&' doubled so that it is shown and not taken as a mnemonic.

#include <string>

namespace qv {

std::string RecentFileMenuText(int index, const std::string& path, const std::string& home);

}  // namespace qv
