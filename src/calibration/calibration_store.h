#pragma once
// The calibration files of the gauge ring in use: where they are, how they
// are loaded at start-up and after a set-up change, and how they are written.
// Every write replaces its file atomically and tells the caller when it fails.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/gauge_calibration.h"
#include "model/setup_file.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace qv {

enum class GainKind { Punch, Ram };

// "Default Punch" / "Default Ram".
const char* DefaultGainName(GainKind kind);
// 0.159 / 0.113 volts per thou.
float DefaultGain(GainKind kind);

// The screens warn when the last zero calibration is older than 36 hours.
inline constexpr std::int64_t kZeroCalibrationMaxAge = 129600;

// The folder of a gauge ring: the calibration root for an empty name, else the
// sub-folder of that name. Nothing for a name that could leave the root
// (separators, "..", characters a file name cannot hold).
std::optional<fs::path> GaugeRingFolder(const Paths& paths, std::string_view gaugeRingName);

// After the set-up has been read: selects the gauge ring folder (falling back
// to the calibration root, and forgetting the gauge ring name, when the
// folder is missing), reads datum and compensation (with the site's defaults
// when "compensation.inf" is missing from the root), then the ram and the
// punch gain. A missing gain file is replaced by its default file, and the
// set-up names the default in memory. When that default file cannot be
// written the gain keeps its default value and the failure is returned.
FileResult LoadAtStartUp(const Paths& paths, int siteProfile, SetupFile& setup,
                         GaugeCalibration& calibration);

struct CalibrationNames {
    std::string gaugeRing;
    std::string ramCalibration;
    std::string punchCalibration;
};

// After the Set-Up screen's OK: stores the three names in `setup` and reads
// datum, compensation and both gains again, without the folder fallback and
// without site defaults. A gain file found neither in the gauge ring folder
// nor in the calibration root leaves that gain as it was; the result then
// names every missing file.
FileResult ReloadAfterSetUp(const Paths& paths, const CalibrationNames& names, SetupFile& setup,
                            GaugeCalibration& calibration);

// "datum.inf" of the set-up's gauge ring: both datums, the set-up's
// WearBarPosition and `orientation`.
FileResult WriteDatum(const Paths& paths, const SetupFile& setup,
                      const GaugeCalibration& calibration, std::int16_t orientation);
FileResult WriteCompensation(const Paths& paths, const SetupFile& setup,
                             const GaugeCalibration& calibration);

// "last.zcd": the time of the last zero calibration.
FileResult StampLastZero(const Paths& paths, const SetupFile& setup, Clock& clock);
// Seconds since the last zero calibration; a missing "last.zcd" counts as time 0.
std::int64_t ZeroCalibrationAge(const Paths& paths, const SetupFile& setup, Clock& clock);

FileResult WriteGainFile(const Paths& paths, const SetupFile& setup, std::string_view name,
                         float gain);
FileResult WriteDefaultGainFile(const Paths& paths, const SetupFile& setup, GainKind kind);

// Creates the gauge ring folder and, only when the folder was created here,
// its "datum.inf" (0, 0, wearBars, orientation) and a zero "compensation.inf".
// Fails when the folder exists already, the calibration root is missing or
// the name cannot be a folder name.
FileResult CreateGaugeRing(const Paths& paths, std::string_view name, std::int16_t wearBars,
                           std::int16_t orientation);

// Names (without ".cal") of the gain files in the set-up's gauge ring folder.
std::vector<std::string> ListGainFiles(const Paths& paths, const SetupFile& setup);

}  // namespace qv
