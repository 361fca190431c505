#pragma once
// The current set-up: one bodymaker, its gauge ring and its two gauge
// positions. Text fields are held as their fixed-width file fields so a file
// read and written again keeps every byte.

#include <array>
#include <cstdint>

namespace qv {

struct GaugePosition {
    std::array<char, 21> Name{};
    std::uint8_t Enabled = 1;
    float RecognitionRatio = 0.0f;
    std::int16_t ZoneWidth = 0;
    std::int16_t ZoneOffset = 0;
    std::int16_t ForwardStart = 0, ForwardEnd = 0;
    std::int16_t DomingEnabled = 0;
    std::int16_t DomingStart = 0, DomingEnd = 0;
    std::int16_t ReturnStart = 0, ReturnEnd = 0;
    // Derived after reading: ZoneOffset − ZoneWidth / 2 + 180, and + ZoneWidth.
    std::int16_t ZoneFrom = 0, ZoneTo = 0;

    bool operator==(const GaugePosition&) const = default;
};

struct SetupMarker {
    std::int16_t Angle = 0;
    std::array<char, 32> Text{};

    bool operator==(const SetupMarker&) const = default;
};

inline constexpr int kMaxMarkers = 16;

struct SetupFile {
    std::int16_t Version = 237;
    std::int16_t BodymakerType = 0;
    std::int16_t WearBarPosition = 0;
    std::int16_t GaugeOrientation = 0;
    std::int16_t MakingCans = 0;
    std::uint8_t DomingOverride = 0;
    std::uint8_t SpecialDataCapture = 0;
    std::int16_t DomeMeasurementDisabled = 0;
    float CompensationFactor = 1.0f;
    float InRangeVolts = 9.5f;
    std::array<char, 50> GaugeRingName{};
    std::array<char, 50> RamCalibrationName{};
    std::array<char, 50> PunchCalibrationName{};
    std::int16_t AutoTrigger = 1;
    std::array<GaugePosition, 2> Positions{};
    std::int16_t BeforeDomerAngle = 164;
    std::int16_t InDomerAngle = 181;
    std::int16_t MarkerCount = 0;
    std::array<SetupMarker, kMaxMarkers> Markers{};

    bool operator==(const SetupFile&) const = default;
};

}  // namespace qv
