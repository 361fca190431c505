#pragma once
// A printed document as the printing code sees it: the printer chosen in the
// print dialog, the print preview, or a PDF file. Everything this program
// prints fits on one page.

#include <string>

#include "platform/dc.h"

namespace qv {

class PrintDocument {
  public:
    virtual ~PrintDocument() = default;
    // Starts the document under `name` with its first page: empty on
    // success, otherwise why it could not be started.
    virtual std::string StartDoc(const std::string& name) = 0;
    // The page, valid once the document has started: its drawing surface in
    // device units (origin at the printable area's top-left) and its extent.
    virtual Dc& PageDc() = 0;
    virtual Size PageExtent() const = 0;
    virtual void EndPage() = 0;
    // Ends the document: empty on success, otherwise why it could not be
    // finished (a PDF file that could not be written).
    virtual std::string EndDoc() = 0;
};

}  // namespace qv
