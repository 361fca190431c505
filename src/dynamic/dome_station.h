#pragma once
// The dome-station misalignment: the jump of the ram reading between the
// 'JUST BEFORE DOMER' and 'IN DOMER' windows of the DOMING points.

#include <optional>

#include "model/setup_file.h"
#include "record/measurement_record.h"

namespace qv {

// Crank-geometry factor of a zone width (degrees), times the compensation
// factor for Ragsdale bodymakers.
double DomeCompensation(double zoneWidthDeg, double compensationFactor);

struct DomerWindows {
    double b0, b1;  // 'JUST BEFORE DOMER'
    double i0, i1;  // 'IN DOMER'
};

// Pulls the domer windows inside the doming window [start, end] of 32
// points where they stick out a little; nullopt when they stick out too far.
std::optional<DomerWindows> FitDomerWindows(DomerWindows w, double domingStart, double domingEnd);

// Fills the dome-station results of `record` from its DOMING points and the
// set-up's domer angles. `recalculating` takes the zone from the record's
// windows and the disable flag from the set-up.
void ComputeDomeStation(MeasurementRecord& record, const SetupFile& setup, bool recalculating);

}  // namespace qv
