#pragma once
// The "Required re-alignment " screen (dialog 234), its "X and Y" variant and
// the "Information" screen (dialog 242).

#include <string>
#include <vector>

#include "analysis/adjustments_layout.h"
#include "analysis/report_parts.h"
#include "display/print_page.h"
#include "platform/ui.h"

namespace qv {

// The re-alignment screen's inputs as they stand now: the outcome of the last
// report, the record of ActiveSide and the settings.
AdjustmentInput AdjustmentInputOf(const ReportParts& state);

// The title of the printed page, from the record of ActiveSide and the
// report the outcome belongs to.
AdjustmentsTitleSource AdjustmentsTitleSourceOf(const ReportParts& state);

class AdjustmentsScreen final : public ModalScreen {
  public:
    static constexpr int kDialogId = 234;
    // Reads the outcome once, as the screen opens.
    explicit AdjustmentsScreen(ReportParts state);
    int DialogId() const override { return kDialogId; }

    const AdjustmentLayout& Layout() const { return layout_; }
    bool XYMode() const { return xyMode_; }

    // "X and Y": inside the X and Y screen, true (close it); otherwise shows
    // the X and Y screen and returns false when it closes.
    bool XAndY();
    // "Info".
    void Info();
    // "Print": the picture of the screen's content (598 × 645) under the
    // record's title, on the printer chosen in the print dialog.
    void Print(OffscreenImage& picture);
    // "Export PDF...": the same page in a PDF file the user names.
    void ExportPdf(OffscreenImage& picture);

  private:
    void PrintOn(PrintDocument* document, OffscreenImage& picture);

    ReportParts state_;
    bool xyMode_;
    AdjustmentLayout layout_;
};

// The texts of the Information screen, in their two groups.
struct InformationTexts {
    std::vector<std::string> toolpack;     // group "Toolpack" (1282)
    std::vector<std::string> domeStation;  // group "Dome Station" (1283)
};
InformationTexts InformationTextsOf(const ReportOutcome& outcome, int bodymakerTypeShown);

class InformationScreen final : public ModalScreen {
  public:
    static constexpr int kDialogId = 242;
    explicit InformationScreen(InformationTexts texts) : texts_(std::move(texts)) {}
    int DialogId() const override { return kDialogId; }
    const InformationTexts& Texts() const { return texts_; }

  private:
    InformationTexts texts_;
};

}  // namespace qv
