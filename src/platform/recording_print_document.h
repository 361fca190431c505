#pragma once
// A PrintDocument for tests: its page is a RecordingDc of a chosen extent,
// and it keeps what was started and ended. It can be told to fail.

#include <string>
#include <vector>

#include "platform/print_document.h"
#include "platform/recording_dc.h"

namespace qv {

// A4 at 600 dots per inch, in device units.
inline constexpr Size kA4Portrait600{4960, 7016};

class RecordingPrintDocument final : public PrintDocument {
  public:
    explicit RecordingPrintDocument(Size extent = kA4Portrait600) : extent(extent) {}

    Size extent;
    std::string startFailure;  // StartDoc answers this (empty: it starts)
    std::string endFailure;    // EndDoc answers this

    std::vector<std::string> started;  // names of the documents started
    int pagesEnded = 0;
    int documentsEnded = 0;
    RecordingDc page;  // everything drawn on the pages

    std::string StartDoc(const std::string& name) override {
        if (!startFailure.empty()) return startFailure;
        started.push_back(name);
        return {};
    }
    Dc& PageDc() override { return page; }
    Size PageExtent() const override { return extent; }
    void EndPage() override { ++pagesEnded; }
    std::string EndDoc() override {
        ++documentsEnded;
        return endFailure;
    }
};

}  // namespace qv
