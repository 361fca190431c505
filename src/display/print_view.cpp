/*
 * Prints the main view by running the window's own drawing code, OnDraw, through a page mapping.
 * PrintView returns the reason for a failure and PrintViewOn tells the user, but both hand the
 * print job a callback to DrawViewPage, so screen and paper share one drawing path.
 */
#include "display/print_view.h"

#include "display/print_page.h"
#include "display/view_drawing.h"

namespace qv {

void DrawViewPage(Dc& page, const PrintState& print, const ViewInput& input, const DrawArea& area,
                  const Settings& settings, GraphState& state) {
    ApplyMapping(page, ViewPageMapping(Size{print.PageWidth, print.PageHeight}, area.drawWidth,
                                       area.drawHeight));
    // The page shows the layout only: the background stops at the drawing area.
    DrawArea layout = area;
    layout.screenWidth = area.drawWidth + 3;
    layout.screenHeight = area.drawHeight + 81;
    OnDraw(page, MakeViewPaint(layout, settings, print.Printing, print.PageWidth), input, state);
    page.ResetMapping();
}

std::string PrintView(PrintDocument& document, PrintState& print, const ViewInput& input,
                      const DrawArea& area, const Settings& settings, GraphState& state) {
    // The callback holds print by reference, so the mapping and fonts use the extents it has when
    // the page is drawn, not those at this call.
    return PrintOnePage(document, print,
                        [&](Dc& page) { DrawViewPage(page, print, input, area, settings, state); });
}

void PrintViewOn(Ui& ui, PrintDocument* document, PrintState& print, const ViewInput& input,
                 const DrawArea& area, const Settings& settings, GraphState& state) {
    PrintAndTell(ui, document, print,
                 [&](Dc& page) { DrawViewPage(page, print, input, area, settings, state); });
}

}  // namespace qv
