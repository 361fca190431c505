// One print: Printing and the page extents while the page is drawn, and the
// order in which the document is started and ended.

#include "platform/print_job.h"

#include <gtest/gtest.h>

#include "platform/recording_print_document.h"

namespace qv {
namespace {

TEST(PrintJob, PrintingIsSetOnlyWhileThePageIsDrawn) {
    RecordingPrintDocument document(Size{7016, 4960});
    PrintState state;
    int drawn = 0;
    EXPECT_EQ(PrintOnePage(document, state,
                           [&](Dc& page) {
                               ++drawn;
                               EXPECT_EQ(&page, &document.page);
                               EXPECT_TRUE(state.Printing);
                               EXPECT_EQ(state.PageWidth, 7016);
                               EXPECT_EQ(state.PageHeight, 4960);
                               EXPECT_EQ(document.pagesEnded, 0);
                           }),
              "");
    EXPECT_EQ(drawn, 1);
    EXPECT_FALSE(state.Printing);
    EXPECT_EQ(document.started, (std::vector<std::string>{"MyPrintJob"}));
    EXPECT_EQ(document.pagesEnded, 1);
    EXPECT_EQ(document.documentsEnded, 1);
}

TEST(PrintJob, ADocumentThatCannotStartDrawsNothingAndEndsNoPage) {
    RecordingPrintDocument document;
    document.startFailure = "no printer";
    PrintState state;
    bool drawn = false;
    EXPECT_EQ(PrintOnePage(document, state, [&](Dc&) { drawn = true; }), "no printer");
    EXPECT_FALSE(drawn);
    EXPECT_EQ(document.pagesEnded, 0);
    EXPECT_EQ(document.documentsEnded, 0);

    // A file that cannot be written is reported after the page was drawn.
    RecordingPrintDocument pdf;
    pdf.endFailure = "Cannot write";
    EXPECT_EQ(PrintOnePage(pdf, state, [](Dc&) {}), "Cannot write");
    EXPECT_FALSE(state.Printing);
}

}  // namespace
}  // namespace qv
