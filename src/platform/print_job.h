#pragma once
// One print: the document "MyPrintJob" with one page, and the printing state
// the drawing routines read while it is drawn.

#include <functional>
#include <string>

#include "platform/print_document.h"
#include "platform/ui.h"

namespace qv {

inline constexpr const char* kPrintJobName = "MyPrintJob";

struct PrintState {
    bool Printing = false;  // set only while a page is drawn for a printer or a PDF
    int PageWidth = 0;      // the page's extents in device units, read as the print starts
    int PageHeight = 0;
};

// Starts the document, sets Printing and the page extents, draws the page,
// clears Printing, then ends the page and the document. A document that
// cannot be started is left as it is: nothing is drawn and no page is ended.
// Returns empty on success, otherwise why the print failed.
std::string PrintOnePage(PrintDocument& document, PrintState& state,
                         const std::function<void(Dc& page)>& draw);

// A print the user asked for, on the document a print dialog or the PDF
// file dialog answered: nothing when it is null (the user cancelled); a
// failure is told in a box.
void PrintAndTell(Ui& ui, PrintDocument* document, PrintState& state,
                  const std::function<void(Dc& page)>& draw);

}  // namespace qv
