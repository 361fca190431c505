/*
 * Keeps a page (history, location, options) and the chart laid out from it in step with the chosen
 * bodymaker. Each pick goes to the combos first and then through Reload, which replaces both.
 * Hovering and choosing look up the kept chart, so they answer for the area last passed to LayOut,
 * while printing lays the page out anew.
 */
#include "trend/trend_screen.h"

#include "display/print_page.h"

namespace qv {

namespace {

// The trend page is wider than high.
constexpr PageOrientation kTrendOrientation = PageOrientation::Landscape;

}  // namespace

TrendScreen::TrendScreen(const fs::path& dataFolder, const DatabaseSelection& last,
                         const Settings& settings, Ui& ui, PrintState& print)
    : combos(dataFolder, last.LastPlant, last.LastLine, last.LastBodymaker),
      ui_(ui),
      print_(print),
      siteProfile_(settings.SiteProfile) {
    // Reload lays out with these options and reads the selection that Fill prepares, so both come
    // before it.
    page_.options = TrendOptionsOf(settings);
    combos.Fill();
    Reload();
}

void TrendScreen::PickPlant(const std::string& plant) {
    combos.PickPlant(plant);
    Reload();
}

void TrendScreen::PickLine(const std::string& line) {
    combos.PickLine(line);
    Reload();
}

void TrendScreen::PickBodymaker(const std::string& bodymaker) {
    combos.PickBodymaker(bodymaker);
    Reload();
}

void TrendScreen::Reload() {
    page_.location = TrendLocation(combos.Plant(), combos.Line(), combos.Bodymaker());
    page_.history = IsRealLevel(combos.Bodymaker())
                        ? ReadBodymakerHistory(combos.BodymakerFolder(), siteProfile_)
                        : BodymakerHistory{};
    // Points hold indexes into the history, so a new history needs a new layout at once, even in
    // an unchanged area. Otherwise HoverAt and ChooseAt could index past its end.
    chart_ = LayoutTrendChart(page_.history, chart_.area, page_.options);
}

const TrendChart& TrendScreen::LayOut(const Rect& area) {
    if (!(area == chart_.area)) chart_ = LayoutTrendChart(page_.history, area, page_.options);
    return chart_;
}

std::vector<std::string> TrendScreen::HoverAt(Point mouse) const {
    const auto point = PointUnder(chart_, mouse);
    if (!point) return {};
    return DescribeEntry(page_.history.entries[static_cast<std::size_t>(point->entry)],
                         page_.options);
}

bool TrendScreen::ChooseAt(Point mouse) {
    const auto point = PointUnder(chart_, mouse);
    // A miss leaves chosenFile as it was.
    if (!point) return false;
    chosenFile = combos.BodymakerFolder() /
                 page_.history.entries[static_cast<std::size_t>(point->entry)].fileName;
    return true;
}

void TrendScreen::Print() {
    // The page size is read inside the callback, so it is the one print_ holds when the page is
    // drawn, not when the printer is being chosen.
    PrintAndTell(ui_, ui_.ChoosePrinter(kTrendOrientation), print_, [this](Dc& page) {
        DrawPrintedTrendPage(page, page_, Size{print_.PageWidth, print_.PageHeight});
    });
}

void TrendScreen::ExportPdf() {
    PrintAndTell(ui_,
                 ui_.ChoosePdfFile(combos.BodymakerFolder().string(),
                                   PdfFileName(combos.Bodymaker(), "trend"), kTrendOrientation),
                 print_, [this](Dc& page) {
                     DrawPrintedTrendPage(page, page_, Size{print_.PageWidth, print_.PageHeight});
                 });
}

}  // namespace qv
