#pragma once
// The zero and gain calibration procedures of the calibration screen: a state
// machine fed one reading per pass of the live loop. The procedures ask the
// user through Ui, change the gauge calibration in memory and write the
// calibration files (and, after a gain calibration, the set-up file) at their
// end only.

#include <array>
#include <cstdint>
#include <string>

#include "calibration/zero_arithmetic.h"
#include "model/gauge_calibration.h"
#include "model/settings.h"
#include "model/setup_file.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace qv {

// What the procedures use of the application.
struct CalibrationContext {
    const Paths& paths;
    Settings& settings;
    SetupFile& setup;
    GaugeCalibration& calibration;
    Ui& ui;
};

// The calibration screen's members, kept across its restarts.
struct CalibrationMembers {
    float workingGain = 0.0f;  // volts per thou
    std::string gainName;
    std::string ringName;
    std::int16_t calibrationOrientation = 0;
    double thickness = 0.0;  // feeler stock as entered (thou or µm)
};

enum class Procedure { None, Cradle, Bodymaker, Known, Special, Gain };

// How a pass of the live loop goes on after a reading.
enum class PassEnd { Continue, Restart, Close };

inline constexpr int kZeroReadings = 128;    // cradle and in-bodymaker steps
inline constexpr int kShortReadings = 8;     // known alignment, special zero, gain steps
inline constexpr int kProgressWidth = 192;   // pixels inside the progress frame
inline constexpr int kMeasureWaitMs = 2000;  // before a 128-reading measurement

struct ProcedureState {
    Procedure procedure = Procedure::None;
    int measuring = 0;   // 0 idle, 1 first measurement, 2 second measurement
    int cradleStep = 0;  // 0 none, 1 first position, 2 rotated position
    int gainStep = 0;    // 0 none, 1 feeler stock in place, 2 removed
    int readingCount = 0;
    std::array<double, 4> sums{};  // top, left, bottom, right
    DatumPair savedDatums;
    DatumPair firstResult;
    double knownVertical = 0.0, knownHorizontal = 0.0;  // as entered
    double firstVertical = 0.0, firstHorizontal = 0.0;  // volts, gain step 1
    bool restartPending = false;
};

class CalibrationProcedures {
  public:
    CalibrationProcedures(CalibrationContext context, CalibrationMembers& members)
        : ctx_(context), m_(members) {}

    const ProcedureState& State() const { return s_; }
    // Back to idle (each start of the live loop).
    void Clear() { s_ = {}; }
    bool Running() const { return s_.procedure != Procedure::None; }
    // Readings of the measurement being taken: 128 or 8.
    int ReadingsNeeded() const;
    // Filled part of the progress bar, 0..kProgressWidth pixels.
    int ProgressPixels() const;
    // The measurement about to start waits 2 seconds first.
    bool WaitsBeforeMeasuring() const;
    void MeasuringShown() { s_.restartPending = false; }

    // ZERO CALIBRATE: the procedure of ZeroingMethod; SPECIAL ZERO CALIBRATION;
    // GAIN CALIBRATION. Each shows its first dialog and returns true when the
    // user started the measurement. Nothing happens while the gain is 0.
    bool StartZero();
    // False and the screen restarts when the user cancelled.
    bool StartSpecial();
    bool StartGain();

    // One reading of the live loop while a measurement runs.
    PassEnd OnReading(const SensorMeans& reading);

  private:
    void Begin(Procedure procedure);
    PassEnd MeasurementComplete(const SensorMeans& means);
    PassEnd CradleFirst(const SensorMeans& means);
    PassEnd CradleSecond(const SensorMeans& means);
    PassEnd BodymakerFirst(const SensorMeans& means);
    PassEnd BodymakerSecond(const SensorMeans& means);
    PassEnd KnownComplete(const SensorMeans& means);
    PassEnd SpecialComplete(const SensorMeans& means);
    PassEnd GainFirst(const SensorMeans& means);
    PassEnd GainSecond(const SensorMeans& means);
    PassEnd SaveGain(float gain);

    ZeroTerms Terms() const;
    bool Metric() const { return ctx_.settings.Units == 0; }
    // Sets the datums for the set-up's wear-bar position and the calibration
    // orientation and writes "datum.inf"; refuses datums that are not numbers.
    bool StoreDatums(const DatumPair& datums);
    // Tells the user what went wrong; nothing more.
    void Problem(const std::string& text);

    CalibrationContext ctx_;
    CalibrationMembers& m_;
    ProcedureState s_;
};

}  // namespace qv
