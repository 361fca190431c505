/*
 * Opens the report as a modal screen and sends the same report to a printer or a PDF file. Screen
 * and page drawing both build a fresh ReportSource from the shared state and write their findings
 * back into its outcome and shown bodymaker type. Adjustments relies on that outcome, so a drawing
 * has to come first.
 */
#include "analysis/expert_system_screen.h"

#include "analysis/adjustments_screen.h"
#include "analysis/report_pages.h"

namespace qv {

ReportSource ReportSourceOf(const ReportParts& state) {
    const CQuorvDoc& doc = state.document;
    ReportSource source;
    // The source points into the document instead of copying the records, so it must not outlive
    // it.
    source.records = {&doc.records[0], &doc.records[1]};
    source.fileTitle = doc.state.FileTitle;
    source.additionalInfo = doc.state.AdditionalInfo;
    source.activeSide = doc.state.ActiveSide;
    source.twoPosition = doc.state.SplitScreen != 0;
    source.worstStrokeDome = state.graphs.WorstStrokeDome;
    return source;
}

void ExpertSystemScreen::Paint(Dc& dc, const ReportPaint& paint) {
    DrawReport(dc, ReportSourceOf(state_), paint, state_.analysis.outcome,
               state_.graphs.BodymakerTypeShown);
}

void ExpertSystemScreen::Adjustments() {
    // The report found the data unfit for analysis: say so rather than do nothing.
    if (state_.analysis.outcome.Mode == -1) {
        state_.ui.Tell("Adjustments",
                       "No adjustments can be worked out for these measurements: the report "
                       "explains why they cannot be analysed.",
                       DialogIcon::Information);
        return;
    }
    AdjustmentsScreen screen(state_);
    state_.ui.RunModal(screen);
}

void ExpertSystemScreen::Print() {
    PrintOn(state_.ui.ChoosePrinter(kReportPageOrientation));
}

void ExpertSystemScreen::ExportPdf() {
    const DocumentState& doc = state_.document.state;
    // Side 1 selects the second title; other values fall back to the first.
    PrintOn(state_.ui.ChoosePdfFile(
        ShownFileFolder(doc), PdfFileName(doc.FileTitle[doc.ActiveSide == 1 ? 1 : 0], "report"),
        kReportPageOrientation));
}

void ExpertSystemScreen::PrintOn(PrintDocument* document) {
    PrintAndTell(state_.ui, document, state_.print, [this](Dc& page) {
        DrawReportPage(page, state_.print, ReportSourceOf(state_), state_.analysis.outcome,
                       state_.graphs.BodymakerTypeShown);
    });
}

// Split screen needs both records filled, a single display only the active one; otherwise the
// command ends silently.
void OnExpertSystem(ReportParts state) {
    const CQuorvDoc& doc = state.document;
    if (doc.state.NothingLoaded) return;
    if (doc.state.SplitScreen != 0) {
        if (doc.records[0].IsEmpty() || doc.records[1].IsEmpty()) return;
    } else if (doc.ActiveRecord().IsEmpty()) {
        return;
    }
    ExpertSystemScreen screen(state);
    state.ui.RunModal(screen);
}

}  // namespace qv
