#pragma once
// The settings held once in the application: "units.ini", "preferences.ini",
// "setupname.ini" and the site profile. Defaults are those used when there is
// no file at all.

#include <cstdint>
#include <string>

namespace qv {

struct Settings {
    // "units.ini"
    std::int32_t Units = 1;  // 1 Imperial (thou), 0 Metric (µm)
    std::int32_t ShowMarkers = 0;
    std::int32_t ZeroingMethod = 0;
    std::int32_t FastBodymaker = 1;
    float AlarmForwardStroke = 2.0f;
    float AlarmDomeStation = 5.0f;
    float AlarmStaticToolpack = 1.0f;
    std::string DataFolder = "C:\\Quorvane\\Data Files";
    std::int32_t HardwareType = 1;  // 0 PCMCIA card, 1 USB interface
    std::int32_t BoardNumber = 0;
    float AlarmReturnStroke = 4.0f;
    std::int32_t ToolpackAdjustMethod = 0;
    std::int32_t AutoStop = 0;
    std::int32_t AutoStopSeconds = 30;

    // "preferences.ini"
    std::int32_t CalibrationNoticeSeen = 0;

    // "setupname.ini": the current set-up's name without ".stp"
    std::string SetupName = "Default";

    // 0..12, from the computer's name
    int SiteProfile = 0;
};

}  // namespace qv
