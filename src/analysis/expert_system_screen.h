#pragma once
// The "Expert System" command and its screen (dialog 153): the report of the
// record shown (Primary Display) or of both records (Split Screen Display),
// with the "Adjustments" screen opened from it.

#include "analysis/expert_report.h"
#include "analysis/report_parts.h"
#include "platform/ui.h"

namespace qv {

// The report of what the main window shows, with the worst-stroke figures
// its last drawing left.
ReportSource ReportSourceOf(const ReportParts& state);

class ExpertSystemScreen final : public ModalScreen {
  public:
    static constexpr int kDialogId = 153;
    explicit ExpertSystemScreen(ReportParts state) : state_(state) {}
    int DialogId() const override { return kDialogId; }

    // Draws the whole report and rewrites the report outcome.
    void Paint(Dc& dc, const ReportPaint& paint);
    // "Adjustments": the re-alignment screen for the outcome of the last
    // drawing; nothing when the report stopped at a validity check.
    void Adjustments();
    // "Print": the report on the printer chosen in the print dialog.
    void Print();
    // "Export PDF...": the same page in a PDF file the user names.
    void ExportPdf();

  private:
    void PrintOn(PrintDocument* document);

    ReportParts state_;
};

// The Tools menu's "Expert System" (command 32778): opens the screen when
// there is something to report on.
void OnExpertSystem(ReportParts state);

}  // namespace qv
