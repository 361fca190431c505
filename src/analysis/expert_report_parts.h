#pragma once
// The pieces the expert-system report is drawn from, shared by its files.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/expert_report.h"
#include "analysis/pair_math.h"
#include "analysis/report_writer.h"
#include "display/print_page.h"
#include "model/field_text.h"

namespace qv {

inline constexpr Color kReportGrey = Rgb(150, 150, 150);

// Body colour of the report text.
inline Color ReportBodyColor(bool printing) {
    return printing ? kPrintTextColor : Rgb(100, 100, 100);
}

// Draws the printed title and the header of the report (one column or two)
// and leaves the cursor below it, body font and colour selected.
void DrawReportHeader(ReportWriter& w, const ReportSource& source, const ReportPaint& paint);

// A record whose numbers no gauge ring reads is graded as nothing: the
// report says so and writes no grade. True when it wrote that.
bool RefuseDamagedNumbers(ReportWriter& w, const MeasurementRecord& r);

void DrawSinglePositionReport(ReportWriter& w, const ReportSource& source, ReportOutcome& outcome,
                              std::int16_t& typeShown);
void DrawTwoPositionReport(ReportWriter& w, const ReportSource& source, ReportOutcome& outcome,
                           std::int16_t& typeShown);

// ---- drift (expert_report_drift.cpp) ----
// 0 none, 1 MODERATE, 2 SEVERE, 3 EXTREME
int DriftGradeOf(double driftSquared, double zoneFactor);
void WriteDriftGrade(ReportWriter& w, int grade, ReportOutcome& outcome);
void WriteDriftCauses(ReportWriter& w, const MeasurementRecord& speeds, int bodymakerType,
                      float driftAngle, bool grave);
struct AngleWindow {
    double low, high;
};
void WriteLidNote(ReportWriter& w, int bodymakerType, float driftAngle, AngleWindow window);
// Single position: writes the drift paragraph; returns DriftMag (0 without a grade).
float ReportDriftSingle(ReportWriter& w, const MeasurementRecord& r, ReportOutcome& outcome);

struct TwoDrift {
    int count = 0;        // records with drift
    float magnitude = 0;  // DriftMag
    std::array<bool, 2> useFirst{};
};
TwoDrift ReportDriftTwo(ReportWriter& w, const std::array<const MeasurementRecord*, 2>& records,
                        int redrawEnd, ReportOutcome& outcome);

// ---- drive mechanism and forward stroke (expert_report_motion.cpp) ----
void ReportDriveSingle(ReportWriter& w, const MeasurementRecord& r, bool drifted,
                       ReportOutcome& outcome);
void ReportForwardSingle(ReportWriter& w, const MeasurementRecord& r, bool drifted, float driftMag,
                         ReportOutcome& outcome);
void ReportDriveTwo(ReportWriter& w, const std::array<const MeasurementRecord*, 2>& records,
                    const TwoDrift& drift, ReportOutcome& outcome);
void ReportForwardTwo(ReportWriter& w, const std::array<const MeasurementRecord*, 2>& records,
                      const TwoDrift& drift, bool agree, bool orientationDoubt,
                      ReportOutcome& outcome);
// The paragraph of the punch's movement by the change of its line fit (and
// the line that may follow it).
void WriteMovement(ReportWriter& w, int bodymakerType, Alignment change);

// ---- tool-pack verdict (expert_report_toolpack.cpp) ----
void ReportToolpackSingle(ReportWriter& w, const MeasurementRecord& r, ReportOutcome& outcome,
                          std::int16_t& typeShown);
void ReportToolpackTwo(ReportWriter& w, const std::array<const MeasurementRecord*, 2>& records,
                       int redrawEnd, ReportOutcome& outcome, std::int16_t& typeShown);

// ---- dome station (expert_report_dome.cpp) ----
void ReportDomeSingle(ReportWriter& w, const MeasurementRecord& r, float worst,
                      ReportOutcome& outcome);
void ReportDomeTwo(ReportWriter& w, const ReportSource& source, int redrawEnd,
                   bool orientationDoubt, ReportOutcome& outcome);

}  // namespace qv
