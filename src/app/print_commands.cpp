/*
 * Gives the File menu's print, preview and PDF commands one common path: each obtains a document
 * from the user interface, and the same drawing call fills it from the application state.
 */
#include "app/print_commands.h"

#include "app/app_state.h"
#include "display/print_page.h"
#include "display/print_view.h"

namespace qv {

namespace {

void PrintViewTo(AppState& state, PrintDocument* document) {
    PrintViewOn(state.ui, document, state.print, ViewInputOf(state.document),
                DrawAreaOf(state.geometry), state.settings, state.graphs);
}

}  // namespace

void OnFilePrint(AppState& state) {
    PrintViewTo(state, state.ui.ChoosePrinter(kViewPageOrientation));
}

void OnFilePrintPreview(AppState& state) {
    state.ui.PrintPreview(kViewPageOrientation,
                          [&state](PrintDocument& preview) { PrintViewTo(state, &preview); });
}

void OnFilePrintSetup(AppState& state) {
    state.ui.PrintSetup();
}

void OnFileExportPdf(AppState& state) {
    const DocumentState& doc = state.document.state;
    std::string folder = ShownFileFolder(doc);
    // A document with no folder of its own falls back to the stored data folder.
    if (folder.empty()) folder = state.paths.FromStored(state.settings.DataFolder).string();
    // ActiveSide 1 offers the second file title as the name, while other values offer the first.
    PrintViewTo(state, state.ui.ChoosePdfFile(
                           folder, PdfFileName(doc.FileTitle[doc.ActiveSide == 1 ? 1 : 0], ""),
                           kViewPageOrientation));
}

}  // namespace qv
