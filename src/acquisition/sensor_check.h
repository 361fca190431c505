#pragma once
// Judging a set of four sensor readings in volts: each sensor's class, the
// suspected-fault test and the status a live screen shows.

#include <array>

namespace qv {

enum class SensorClass { OutOfRange, Marginal, Good };

// OutOfRange below 0.1 V or above 9.9 V (and for a reading that is not a
// number); Good strictly between 0.5 V and 9.0 V; Marginal otherwise.
SensorClass ClassifySensor(double volts);

// True when at least one sensor is out of range while at least two are good:
// a damaged cable or connector rather than a gauge away from metal or unpowered.
bool SensorFaultTest(const std::array<double, 4>& volts);

enum class ReadingState { PowerOff, NoReading, Valid };

// The four readings placed by the gauge orientation. PowerOff when all four
// are below 0.2 V; NoReading when neither opposite pair is covered.
ReadingState ReadingStatus(double top, double left, double bottom, double right,
                           float inRangeVolts);

// "Power Off" or "No Reading", shown in place of a value; empty for Valid.
const char* ReadingStatusText(ReadingState state);

}  // namespace qv
