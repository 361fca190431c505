#pragma once
// The main view on paper: PrintView draws the Primary or Split Screen
// Display again at the page's resolution, scaled into 91 % of the page, with
// the printed small font, the print colours and a border round the layout.

#include <string>

#include "display/view_input.h"
#include "display/view_paint.h"
#include "model/graph_state.h"
#include "model/settings.h"
#include "platform/print_job.h"

namespace qv {

// The view is wider than high: its page is landscape.
inline constexpr PageOrientation kViewPageOrientation = PageOrientation::Landscape;

// Draws the page while `print` holds the page's extents.
void DrawViewPage(Dc& page, const PrintState& print, const ViewInput& input, const DrawArea& area,
                  const Settings& settings, GraphState& state);

// One page "MyPrintJob" of the view on `document`: empty on success,
// otherwise why it failed.
std::string PrintView(PrintDocument& document, PrintState& print, const ViewInput& input,
                      const DrawArea& area, const Settings& settings, GraphState& state);

// The File menu's print of the view on the document a print dialog answered
// (nothing when null: the user cancelled); a failure is told in a box.
void PrintViewOn(Ui& ui, PrintDocument* document, PrintState& print, const ViewInput& input,
                 const DrawArea& area, const Settings& settings, GraphState& state);

}  // namespace qv
