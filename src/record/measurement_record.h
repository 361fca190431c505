#pragma once
// One dynamic measurement, field for field as the data file holds it.
// Point arrays are (horizontal, vertical) pairs in thou.

#include <array>
#include <cstdint>

namespace qv {

using Alignment = std::array<float, 2>;  // [0] horizontal, [1] vertical, thou

inline constexpr int kStrokesPerBlock = 5;
inline constexpr int kStrokePoints = 16;  // forward and return stroke
inline constexpr int kDomingPoints = 32;
inline constexpr int kRecordMarkers = 16;
inline constexpr std::uint8_t kEmptyRecord = 2;  // GaugePositionIndex of an empty record
inline constexpr float kDomeNotAvailable = 100.0f;
// DomeStationFigure1 and 2 when there is no figure.
inline constexpr std::int16_t kDomeFigureNotAvailable = 100;

using StrokeBlock = std::array<std::array<Alignment, kStrokePoints>, kStrokesPerBlock>;
using DomingBlock = std::array<std::array<Alignment, kDomingPoints>, kStrokesPerBlock>;

struct MeasurementRecord {
    std::array<char, 101> Comments{};
    std::array<char, 9> DateText{};
    std::array<char, 9> TimeText{};
    std::uint8_t GaugePositionIndex = kEmptyRecord;
    std::int16_t StrokeCount = 0;
    std::int16_t RunDurationSec = 0;
    std::int16_t SpeedCpm = 0;
    std::int16_t StartSpeedCpm = 0;
    float ForwardWindowStart = 0, ForwardWindowEnd = 0;
    float ReturnWindowStart = 0, ReturnWindowEnd = 0;
    float DomingWindowStart = 0, DomingWindowEnd = 0;
    float BeforeDomerStart = 0, BeforeDomerEnd = 0;
    float InDomerStart = 0, InDomerEnd = 0;
    StrokeBlock FirstBlockA{};
    StrokeBlock FirstBlockB{};
    StrokeBlock LastBlockA{};
    StrokeBlock LastBlockB{};
    std::array<Alignment, 4> BlockMean{};
    std::array<Alignment, 4> BlockSpread{};
    std::array<std::array<Alignment, kStrokePoints>, 4> BlockProfile{};
    DomingBlock FirstDoming{};
    DomingBlock LastDoming{};
    std::array<Alignment, kDomingPoints> FirstDomingProfile{};
    std::array<Alignment, kDomingPoints> LastDomingProfile{};
    // first strokes (h, v), then last strokes (h, v); 100.0 = not available
    std::array<float, 4> DomeStationMisalignment{};
    std::array<std::array<Alignment, kStrokesPerBlock>, 2> BeforeDomerReadings{};
    std::array<std::array<Alignment, kStrokesPerBlock>, 2> InDomerReadings{};
    std::array<float, 4> BeforeDomerMean{};
    std::array<float, 4> InDomerMean{};
    std::int16_t DomingMeasured = 0;
    std::int16_t BodymakerType = 0;
    std::int16_t DomeStationFigure1 = 100;
    std::int16_t DomeStationFigure2 = 100;
    std::int16_t FormatVersion = 237;
    std::int16_t MarkerCount = 0;
    std::array<std::int16_t, kRecordMarkers> MarkerAngle{};
    std::array<std::array<char, 32>, kRecordMarkers> MarkerText{};
    std::array<char, 21> GaugePositionName{};
    std::int16_t WearBarPosition = 0;
    std::int16_t MakingCans = 0;
    std::int16_t LocationLength = 0;
    std::array<char, 50> LocationText{};
    std::int16_t DomeMeasurementDisabled = 0;

    bool IsEmpty() const { return GaugePositionIndex == kEmptyRecord; }
    bool operator==(const MeasurementRecord&) const = default;
};

// The four stroke-part blocks by index: 0 FirstBlockA, 1 FirstBlockB,
// 2 LastBlockA, 3 LastBlockB (the order of BlockMean, BlockSpread and
// BlockProfile).
inline constexpr int kStrokeBlocks = 4;

inline StrokeBlock& BlockOf(MeasurementRecord& r, int index) {
    StrokeBlock* blocks[kStrokeBlocks] = {&r.FirstBlockA, &r.FirstBlockB, &r.LastBlockA,
                                          &r.LastBlockB};
    return *blocks[index];
}

inline const StrokeBlock& BlockOf(const MeasurementRecord& r, int index) {
    return BlockOf(const_cast<MeasurementRecord&>(r), index);
}

// Marks a record empty, as a new document does; the other fields are left.
inline void MakeEmpty(MeasurementRecord& r) {
    r.GaugePositionIndex = kEmptyRecord;
    r.DomingMeasured = 0;
    r.StrokeCount = 0;
}

}  // namespace qv
