/*
 * Runs a one-page print from start to end and reports a failure as text. PrintOnePage opens the
 * document, lets the callback draw while a scope object holds the printing state, then closes the
 * page and the document. PrintAndTell wraps it for the user interface and shows the text.
 */
#include "platform/print_job.h"

namespace qv {

namespace {

// Printing is cleared however the drawing ends.
class PrintingScope {
  public:
    PrintingScope(PrintState& state, Size page) : state_(state) {
        state_.PageWidth = page.cx;
        state_.PageHeight = page.cy;
        state_.Printing = true;
    }
    // The page extents keep their last values; Printing alone tells whether they apply.
    ~PrintingScope() { state_.Printing = false; }
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;

  private:
    PrintState& state_;
};

}  // namespace

std::string PrintOnePage(PrintDocument& document, PrintState& state,
                         const std::function<void(Dc& page)>& draw) {
    if (std::string failure = document.StartDoc(kPrintJobName); !failure.empty()) return failure;
    {
        // The extent is read after StartDoc, as the document requires, and the inner block clears
        // Printing before the page is ended.
        const PrintingScope printing(state, document.PageExtent());
        draw(document.PageDc());
    }
    document.EndPage();
    return document.EndDoc();
}

void PrintAndTell(Ui& ui, PrintDocument* document, PrintState& state,
                  const std::function<void(Dc& page)>& draw) {
    if (document == nullptr) return;
    if (const std::string failure = PrintOnePage(*document, state, draw); !failure.empty())
        ui.Tell("Print", failure, DialogIcon::Error);
}

}  // namespace qv
