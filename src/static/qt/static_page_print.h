#pragma once
// PRINT and "Export PDF..." of the static viewer: its one page on a printer
// chosen in the print dialog, or in a PDF file; the same page as a PDF or
// PNG file for the headless tool.

#include <string>

class QWidget;

namespace qv {

struct StaticViewData;

void PrintStaticPage(QWidget* parent, const StaticViewData& data);
void ExportStaticPagePdf(QWidget* parent, const StaticViewData& data);

// An A4 portrait page written to `path` (".pdf" a PDF, otherwise a PNG
// picture) through the atomic write; empty on success, otherwise why not.
std::string WriteStaticPage(const std::string& path, const StaticViewData& data);

}  // namespace qv
