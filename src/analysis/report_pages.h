#pragma once
// The printed pages of the expert-system report and of the re-alignment
// screen, drawn while a print holds the page's extents.

#include <cstdint>
#include <vector>

#include "analysis/expert_report.h"
#include "display/print_page.h"
#include "platform/print_job.h"

namespace qv {

// The report and the re-alignment page are upright.
inline constexpr PageOrientation kReportPageOrientation = PageOrientation::Portrait;

// The report (single or two-position, as on the screen) from Y = 0 with its
// printed title and fonts, the 607 × 683 page over 91 % of the paper.
void DrawReportPage(Dc& page, const PrintState& print, const ReportSource& source,
                    ReportOutcome& outcome, std::int16_t& bodymakerTypeShown);

// The picture of the re-alignment screen (598 × 645) at (36, 70) under its
// title, the 607 × 683 page over 80 % of the paper.
void DrawAdjustmentsPage(Dc& page, const PrintState& print, const std::vector<PageTitle>& titles,
                         OffscreenImage& picture);

}  // namespace qv
