/*
 * Connects the re-alignment screen to the last report: free helpers pick the layout inputs, page
 * title and information texts out of the report state, and the button handlers open nested screens
 * or print. The layout and the X and Y flag are fixed when a screen is built, while the
 * information texts and the page title are read when their button is pressed. Printer and PDF
 * output go through one routine and differ only in the document chosen.
 */
#include "analysis/adjustments_screen.h"

#include "analysis/report_pages.h"
#include "display/graph_text.h"
#include "model/field_text.h"

namespace qv {

AdjustmentInput AdjustmentInputOf(const ReportParts& state) {
    const MeasurementRecord& r = state.document.ActiveRecord();
    AdjustmentInput in;
    in.outcome = state.analysis.outcome;
    in.bodymakerTypeShown = state.graphs.BodymakerTypeShown;
    in.wearBarPosition = r.WearBarPosition;
    in.makingCans = r.MakingCans;
    in.units = state.settings.Units;
    in.toolpackAdjustMethod = state.settings.ToolpackAdjustMethod;
    in.xyMode = state.analysis.XYMode;
    return in;
}

AdjustmentsScreen::AdjustmentsScreen(ReportParts state)
    : state_(state),
      xyMode_(state.analysis.XYMode),
      layout_(LayoutAdjustments(AdjustmentInputOf(state))) {}

bool AdjustmentsScreen::XAndY() {
    if (state_.analysis.XYMode) return true;
    // Set before `plain` is built, because its constructor copies the flag and lays the screen out
    // from it. The flag stays set while that screen runs, so the same button there takes the early
    // return above.
    state_.analysis.XYMode = true;
    AdjustmentsScreen plain(state_);
    state_.ui.RunModal(plain);
    // Cleared only after the nested screen has closed, so that the next screen opened from here is
    // laid out without X and Y again.
    state_.analysis.XYMode = false;
    return false;
}

void AdjustmentsScreen::Info() {
    InformationScreen screen(
        InformationTextsOf(state_.analysis.outcome, state_.graphs.BodymakerTypeShown));
    state_.ui.RunModal(screen);
}

AdjustmentsTitleSource AdjustmentsTitleSourceOf(const ReportParts& state) {
    const DocumentState& doc = state.document.state;
    const MeasurementRecord& r = state.document.ActiveRecord();
    AdjustmentsTitleSource t;
    t.hasLocation = r.LocationLength != 0;
    if (t.hasLocation) t.locationText = FieldText(r.LocationText);
    t.twoPosition = state.analysis.outcome.Mode == 1;
    t.fileTitle = doc.FileTitle;
    t.activeSide = doc.ActiveSide;
    return t;
}

void AdjustmentsScreen::Print(OffscreenImage& picture) {
    PrintOn(state_.ui.ChoosePrinter(kReportPageOrientation), picture);
}

void AdjustmentsScreen::ExportPdf(OffscreenImage& picture) {
    const DocumentState& doc = state_.document.state;
    // ActiveSide 1 picks the second title and any other value the first. The suffix follows the
    // flag copied at construction, not the current one.
    PrintOn(state_.ui.ChoosePdfFile(ShownFileFolder(doc),
                                    PdfFileName(doc.FileTitle[doc.ActiveSide == 1 ? 1 : 0],
                                                xyMode_ ? "adjustments X and Y" : "adjustments"),
                                    kReportPageOrientation),
            picture);
}

void AdjustmentsScreen::PrintOn(PrintDocument* document, OffscreenImage& picture) {
    const std::vector<PageTitle> titles = AdjustmentsPageTitles(AdjustmentsTitleSourceOf(state_));
    PrintAndTell(state_.ui, document, state_.print,
                 [&](Dc& page) { DrawAdjustmentsPage(page, state_.print, titles, picture); });
}

InformationTexts InformationTextsOf(const ReportOutcome& outcome, int bodymakerTypeShown) {
    InformationTexts t;
    // Only a two-position outcome with a shown type other than 1 gets the text on weighting by
    // gauge position. Type 1 in two positions falls to the text on strokes alone.
    if (outcome.Mode == 1 && bodymakerTypeShown != 1) {
        t.toolpack = {
            "The suggested re-alignment is based primarily on the gauge position nearest to the "
            "redraw end of "
            "the toolpack (70% redraw end, 30% 3rd die end).",
            "It is also based primarily on the first 5 strokes (70% first 5 strokes, 30% last 5 "
            "strokes).",
            "This is recommended as it will generally maintain better squareness between the punch "
            "and dies "
            "when making cans,  and therefore prevent the loss of wall thickness control."};
    } else {
        t.toolpack = {
            "The suggested re-alignment is based primarily on the first 5 strokes (70% first 5 "
            "strokes, 30% "
            "last 5 strokes).",
            "This is because if there is any 'drift', the ram will be bent for the last 5 strokes, "
            "and if the "
            "toolpack is aligned to this, squareness will be affected and the wall thickness range "
            "may get "
            "worse."};
    }
    // The 33/67 split is the one WeightedDome applies with its factor 0.67.
    t.domeStation = {
        "The suggested re-alignment is based primarily on the last 5 strokes (33% first 5 strokes, "
        "67% last 5 "
        "strokes), as this is closest to normal running conditions."};
    // ReportDomeTwo sets this once both records have a dome-station value, before it compares
    // them.
    if (outcome.BothDomesValid)
        t.domeStation.push_back(
            "The measurement from the gauge position nearest the 3rd die end of the toolpack has "
            "been used as "
            "this is generally the most accurate (although there should be good agreement from all "
            "gauge "
            "positions).");
    return t;
}

}  // namespace qv
