/*
 * Checks the menu text built from an entry's zero-based index, its path and the home folder.
 */
#include "app/recent_file_menu.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(RecentFileMenuTest, LongPathsLoseTheirMiddleFolders) {
    struct Case {
        int index;
        const char* path;
        const char* text;
    };
    // The shortcut number is the index plus one, an ampersand is doubled so that it shows, and
    // /home/uv stays in full because only the whole folder /home/u becomes a tilde.
    const Case cases[] = {
        {0, "/home/u/Quorvane/a.dat", "&1 ~/Quorvane/a.dat"},
        {1, "/srv/x.dat", "&2 /srv/x.dat"},
        {2, "/home/u/Quorvane/Data Files/Plant/Line 2/BM3/BM3~FINAL DIE~01-02-26.dat",
         "&3 ~/.../BM3~FINAL DIE~01-02-26.dat"},
        {3, "/home/u/Quorvane/Data Files/Plant/Line 2/BM3/b.dat",
         "&4 ~/.../Plant/Line 2/BM3/b.dat"},
        {0, "/home/u/Q/R & D/b.dat", "&1 ~/Q/R && D/b.dat"},
        {0, "/home/uv/other.dat", "&1 /home/uv/other.dat"},
    };
    for (const auto& c : cases) EXPECT_EQ(RecentFileMenuText(c.index, c.path, "/home/u"), c.text);
}

}  // namespace
}  // namespace qv
