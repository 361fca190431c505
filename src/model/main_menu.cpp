/*
 * Builds the main menu as lists of command ids and edits those lists when the display mode
 * changes. StoredMainMenu gives the full set, MainMenuAtStart cuts it down to what the primary
 * display shows, and the two EditMenu functions then turn one mode's menu into the other's in
 * place. Several edits go by position, so the calls must alternate, with EditMenuForSplitScreen
 * the first after MainMenuAtStart.
 */
#include "model/main_menu.h"

#include <algorithm>

#include "model/commands.h"

namespace qv {

namespace {

constexpr int kSep = static_cast<int>(kCmdSeparator);

// Erases every occurrence of the id, so it suits commands but not kSep, which would take out all
// the popup's separators; those go by RemoveAt.
void RemoveCommand(MenuPopup& popup, int id) {
    std::erase(popup.items, id);
}

void RemoveAt(MenuPopup& popup, std::size_t position) {
    if (position < popup.items.size())
        popup.items.erase(popup.items.begin() + static_cast<std::ptrdiff_t>(position));
}

void InsertAt(MenuPopup& popup, std::size_t position, int id) {
    position = std::min(position, popup.items.size());
    popup.items.insert(popup.items.begin() + static_cast<std::ptrdiff_t>(position), id);
}

// The title must be one the menu holds, as FindPopup's result is dereferenced directly.
MenuPopup& Popup(MenuBar& menu, std::string_view title) {
    return *FindPopup(menu, title);
}

}  // namespace

MenuBar StoredMainMenu() {
    return {
        {kFileMenu,
         0,
         {kCmdLeftOpen,      kCmdRightOpen,  kCmdOpenDummy, kCmdFileOpen,     kCmdOpen,
          kCmdSave,          kCmdFileSaveAs, kSep,          kCmdComments,     kSep,
          kCmdDatabaseSetup, kSep,           kCmdPrint,     kCmdPrintPreview, kCmdPrintSetup,
          kCmdExportPdf,     kCmdExportCsv,  kSep,          kCmdRecentFile,   kSep,
          kCmdExit}},
        {"Calibration", kCmdCalibration, {}},
        {"Set-Up", kCmdSetUp, {}},
        {"Measure", 0, {kCmdDynamicMeasurement, kCmdStaticMeasurement}},
        {kViewMenu,
         0,
         {kCmdPrimaryDisplay, kCmdSplitScreen, kSep, kCmdFirst5, kCmdLast5, kCmdFirstAndLast5, kSep,
          kCmdForwardStroke, kCmdDoming, kCmdReturnStroke}},
        {kToolsMenu,
         0,
         {kCmdExpertSystem, kCmdRecalculateDome, kCmdUpdateMarkers, kCmdTransferCrankAngles, kSep,
          kCmdTrend}},
        {"Options", kCmdOptions, {}},
        {"&Help", 0, {kCmdAbout}},
    };
}

MenuBar MainMenuAtStart() {
    MenuBar menu = StoredMainMenu();
    MenuPopup& file = Popup(menu, kFileMenu);
    for (int id : {kCmdRightOpen, kCmdLeftOpen, kCmdOpenDummy, kCmdFileOpen, kCmdFileSaveAs})
        RemoveCommand(file, id);
    MenuPopup& view = Popup(menu, kViewMenu);
    // Position 6 is the second separator, behind two display commands, the first separator and
    // three record-range commands.
    RemoveAt(view, 6);
    for (int id : {kCmdForwardStroke, kCmdReturnStroke, kCmdDoming}) RemoveCommand(view, id);
    return menu;
}

void EditMenuForSplitScreen(MenuBar& menu) {
    MenuPopup& file = Popup(menu, kFileMenu);
    // Each removal moves the next entry to position 0; after MainMenuAtStart the four are
    // kCmdOpen, kCmdSave, a separator and kCmdComments.
    for (int i = 0; i < 4; ++i) RemoveAt(file, 0);
    InsertAt(file, 0, kCmdLeftOpen);
    InsertAt(file, 1, kCmdRightOpen);

    MenuPopup& view = Popup(menu, kViewMenu);
    view.items.insert(view.items.end(), {kSep, kCmdForwardStroke, kCmdDoming, kCmdReturnStroke});

    MenuPopup& tools = Popup(menu, kToolsMenu);
    // Position 1 three times, because the entries behind move up; kCmdExpertSystem, the separator
    // and kCmdTrend are left.
    for (int i = 0; i < 3; ++i) RemoveAt(tools, 1);
}

void EditMenuForPrimaryDisplay(MenuBar& menu) {
    MenuPopup& file = Popup(menu, kFileMenu);
    // Two entries go and four come in, the number EditMenuForSplitScreen takes off again.
    for (int i = 0; i < 2; ++i) RemoveAt(file, 0);
    InsertAt(file, 0, kCmdOpen);
    InsertAt(file, 1, kCmdFileSaveAs);
    InsertAt(file, 2, kSep);
    InsertAt(file, 3, kCmdComments);

    MenuPopup& view = Popup(menu, kViewMenu);
    RemoveAt(view, 6);
    for (int id : {kCmdForwardStroke, kCmdDoming, kCmdReturnStroke}) RemoveCommand(view, id);

    MenuPopup& tools = Popup(menu, kToolsMenu);
    InsertAt(tools, 1, kCmdRecalculateDome);
    InsertAt(tools, 2, kCmdUpdateMarkers);
    InsertAt(tools, 3, kCmdTransferCrankAngles);
}

MenuPopup* FindPopup(MenuBar& menu, std::string_view title) {
    const auto it = std::find_if(menu.begin(), menu.end(),
                                 [title](const MenuPopup& p) { return p.title == title; });
    return it == menu.end() ? nullptr : &*it;
}

const MenuPopup* FindPopup(const MenuBar& menu, std::string_view title) {
    // The cast lets both overloads share one search, which changes nothing; the pointer returned
    // is const again.
    return FindPopup(const_cast<MenuBar&>(menu), title);
}

}  // namespace qv
