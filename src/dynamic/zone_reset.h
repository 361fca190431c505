#pragma once
// The "Reset" of a gauge position's measurement zone in the set-up editor:
// one burst of the running bodymaker, the zone learned from it, and the two
// result boxes.

#include <string>

#include "dynamic/measurement_parts.h"
#include "model/field_text.h"
#include "model/setup_file.h"

namespace qv {

inline constexpr int kZoneNotResetDialogId = 150;
inline constexpr int kZoneResetDialogId = 151;
inline constexpr int kZoneBurstSamples = 16384;

FixedDialog ZoneResetDialog(const std::string& positionName);
FixedDialog ZoneNotResetDialog();

// The read-only zone field of a position: " %3d  to  %3d".
std::string ZoneFieldText(int zoneFrom, int zoneTo);

// Takes the burst on the path of HardwareType and, on success, writes
// InRangeVolts, the position's ZoneWidth, ZoneFrom, ZoneTo and
// RecognitionRatio into `edited` (position 0 or 1). True when stored; the
// caller marks the set-up changed and refreshes the zone field.
bool ResetMeasurementZone(MeasurementParts app, int position, SetupFile& edited);

}  // namespace qv
