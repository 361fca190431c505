/*
 * Judges voltages by fixed limits, first each sensor alone and then the set of four; the fault
 * test builds on the single-sensor classes, while the live status compares sums of opposite
 * sensors with the set-up's threshold.
 */
#include "acquisition/sensor_check.h"

namespace qv {

SensorClass ClassifySensor(double volts) {
    // Written as a negated range because comparisons with NaN are false, which puts NaN here.
    if (!(volts >= 0.1 && volts <= 9.9)) return SensorClass::OutOfRange;
    if (volts > 0.5 && volts < 9.0) return SensorClass::Good;
    return SensorClass::Marginal;
}

bool SensorFaultTest(const std::array<double, 4>& volts) {
    int outOfRange = 0, good = 0;
    for (double v : volts) {
        const SensorClass c = ClassifySensor(v);
        outOfRange += c == SensorClass::OutOfRange;
        good += c == SensorClass::Good;
    }
    return outOfRange >= 1 && good >= 2;
}

ReadingState ReadingStatus(double top, double left, double bottom, double right,
                           float inRangeVolts) {
    if (top < 0.2 && left < 0.2 && bottom < 0.2 && right < 0.2) return ReadingState::PowerOff;
    const double limit = 2.0 * inRangeVolts;
    // At 9.5 V the limit is 19 V: pairs of 19.6 and 19.4 V give NoReading, but one pair at 12 V is
    // enough for Valid.
    if (top + bottom > limit && left + right > limit) return ReadingState::NoReading;
    return ReadingState::Valid;
}

const char* ReadingStatusText(ReadingState state) {
    switch (state) {
        case ReadingState::PowerOff:
            return "Power Off";
        case ReadingState::NoReading:
            return "No Reading";
        case ReadingState::Valid:
            break;
    }
    return "";
}

}  // namespace qv
