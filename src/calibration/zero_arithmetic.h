#pragma once
// The arithmetic of zero and gain calibration: datums from a measurement,
// the fixture alignment and datums from two positions 180 degrees apart,
// datums for a known alignment and a gain from a feeler-stock shift.
// Differences in volts (D_h = left − right, D_v = top − bottom), alignments in
// thou, gains in volts per thou.

#include <optional>

namespace qv {

// The mean of the readings of one measurement, placed by orientation.
struct SensorMeans {
    double top = 0.0, left = 0.0, bottom = 0.0, right = 0.0;
    double Dh() const { return left - right; }
    double Dv() const { return top - bottom; }
};

struct DatumPair {
    double horizontal = 0.0;
    double vertical = 0.0;
};

// What a zero calibration subtracts besides the datums: the fixture
// alignment and the wear-bar compensation split by the wear-bar position.
struct ZeroTerms {
    double gain = 0.0;  // volts per thou
    double fixtureHorizontal = 0.0, fixtureVertical = 0.0;
    double wearHorizontal = 0.0, wearVertical = 0.0;  // w·sH, w·sV
};

// Datums that make this measurement read the fixture alignment: the first
// cradle step, the first in-bodymaker step and the special zero calibration.
DatumPair DatumsAtFixture(const SensorMeans& means, const ZeroTerms& terms);

struct TwoPositionResult {
    double fixtureHorizontal = 0.0, fixtureVertical = 0.0;
    DatumPair datums;
};

// The second measurement, ring turned 180 degrees, against the datums of the
// first: half the change is the fixture's offset, the mean the new datums.
TwoPositionResult FromRotatedPosition(const DatumPair& first, const SensorMeans& rotated,
                                      const ZeroTerms& terms);

// More than 5 thou off centre (in thou whatever the units).
bool FixtureTooFarOff(double fixtureHorizontal, double fixtureVertical);

// Datums that make the measurement read the entered alignment; `toThou` is 1
// for thou and 0.04 for µm.
DatumPair DatumsForKnownAlignment(const SensorMeans& means, double gain, double knownVertical,
                                  double knownHorizontal, double toThou);

// Volts per thou from the change of the two differences over a feeler stock
// of `thickness` (thou, or µm when metric). Nothing when the thickness is not
// a positive number or the result is not a finite positive gain.
std::optional<float> GainFromShift(double deltaHorizontal, double deltaVertical, double thickness,
                                   bool metric);

// Both datums are finite numbers, fit to be stored.
bool Finite(const DatumPair& datums);

}  // namespace qv
