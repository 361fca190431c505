#include "analysis/expert_report.h"

#include "analysis/expert_report_parts.h"

namespace qv {

void DrawReport(Dc& dc, const ReportSource& source, const ReportPaint& paint,
                ReportOutcome& outcome, std::int16_t& bodymakerTypeShown) {
    // Each drawing rewrites the whole outcome, so what the re-alignment screen
    // reads always belongs to the report drawn last. Only the single-position
    // report leaves PunchMovesBoth as it was.
    const bool movesBoth = outcome.PunchMovesBoth;
    outcome = ReportOutcome{};
    outcome.Mode = source.twoPosition ? 1 : 0;
    if (!source.twoPosition) outcome.PunchMovesBoth = movesBoth;

    ReportWriter w(dc, paint.printing ? 0 : -paint.scrollPosition, paint.printing);
    DrawReportHeader(w, source, paint);
    if (source.twoPosition)
        DrawTwoPositionReport(w, source, outcome, bodymakerTypeShown);
    else
        DrawSinglePositionReport(w, source, outcome, bodymakerTypeShown);
}

}  // namespace qv
