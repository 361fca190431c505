#pragma once
// The File menu's printing of the main view: "&Print...\tCtrl+P",
// "Print Pre&view", "P&rint Setup..." and "Export PDF...".

namespace qv {

struct AppState;

// The view on the printer chosen in the print dialog (nothing on Cancel).
void OnFilePrint(AppState& state);
// The print preview: the one page the print would give.
void OnFilePrintPreview(AppState& state);
// The printer's page settings, kept for every later print.
void OnFilePrintSetup(AppState& state);
// The printed page of the view in a PDF file the user names.
void OnFileExportPdf(AppState& state);

}  // namespace qv
