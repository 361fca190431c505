#pragma once
// The main menu (menu 128) as data, and the edits that the two display modes
// make to it. The Qt frame shows whatever this model holds.

#include <string_view>
#include <vector>

namespace qv {

struct MenuPopup {
    std::string_view title;
    // A command chosen straight from the menu bar ("Calibration"), or 0 for a
    // drop-down menu holding items.
    int command = 0;
    std::vector<int> items;  // command ids in order; kCmdSeparator for a separator
    friend bool operator==(const MenuPopup&, const MenuPopup&) = default;
};

using MenuBar = std::vector<MenuPopup>;

// The menu as stored, before the window is created.
MenuBar StoredMainMenu();
// The menu once the window is created: the stored menu less the items that
// only the split screen (or nothing) uses.
MenuBar MainMenuAtStart();

// The edits of the display modes; each assumes the menu shows the other mode.
void EditMenuForSplitScreen(MenuBar& menu);
void EditMenuForPrimaryDisplay(MenuBar& menu);

// The drop-down menu of that title, or nullptr.
MenuPopup* FindPopup(MenuBar& menu, std::string_view title);
const MenuPopup* FindPopup(const MenuBar& menu, std::string_view title);

inline constexpr std::string_view kFileMenu = "&File";
inline constexpr std::string_view kViewMenu = "&View";
inline constexpr std::string_view kToolsMenu = "Tools";

}  // namespace qv
