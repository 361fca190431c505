/*
 * Edits one MeasurementRecord in place: the constructor writes a baseline run, and the setters
 * overwrite some of its fields and return the builder, so calls chain and a later call wins over
 * an earlier one. The stroke blocks are filled through Block, with Constant and Linear supplying
 * the point functions. No summary figures are worked out here, so a test that needs them runs
 * ComputeSummary on the built record.
 */
#include "support/record_builder.h"

#include "platform/binio.h"

namespace qv::test {

// The value is captured by copy, so the function can outlive this call.
PointFunction Constant(Alignment value) {
    return [value](int, int) { return value; };
}

// The stroke number is ignored, so all strokes of a block get the same slope. With start -0.15 and
// step 0.02, point 0 is -0.15 and point 10 is 0.05.
PointFunction Linear(Alignment start, Alignment step) {
    return [start, step](int, int p) {
        return Alignment{start[0] + static_cast<float>(p) * step[0],
                         start[1] + static_cast<float>(p) * step[1]};
    };
}

RecordBuilder::RecordBuilder() {
    MeasurementRecord& r = record_;
    SetText(r.DateText, "05-03-24");
    SetText(r.TimeText, "14:30");
    r.GaugePositionIndex = 0;
    SetText(r.GaugePositionName, "REDRAW");
    r.StrokeCount = 20;
    r.RunDurationSec = 95;
    r.SpeedCpm = 300;
    r.StartSpeedCpm = 298;
    // The three windows ascend without overlapping: 110 to 150, 160 to 200, 210 to 250. The
    // before-domer (170 to 175) and in-domer (182 to 187) spans both lie inside the doming window.
    r.ForwardWindowStart = 110.0f;
    r.ForwardWindowEnd = 150.0f;
    r.DomingWindowStart = 160.0f;
    r.DomingWindowEnd = 200.0f;
    r.ReturnWindowStart = 210.0f;
    r.ReturnWindowEnd = 250.0f;
    r.BeforeDomerStart = 170.0f;
    r.BeforeDomerEnd = 175.0f;
    r.InDomerStart = 182.0f;
    r.InDomerEnd = 187.0f;
    r.DomingMeasured = 1;
    r.DomeStationMisalignment.fill(kDomeNotAvailable);
    r.DomeStationFigure1 = 100;
    r.DomeStationFigure2 = 100;
    r.FormatVersion = 237;
}

// Changes the count alone. The stroke blocks keep their points, even when the count is too low for
// separate last strokes.
RecordBuilder& RecordBuilder::StrokeCount(int count) {
    record_.StrokeCount = static_cast<std::int16_t>(count);
    return *this;
}

// The index counts from 0, so index 0 goes with gauge position 1.
RecordBuilder& RecordBuilder::GaugePosition(int index, const std::string& name) {
    record_.GaugePositionIndex = static_cast<std::uint8_t>(index);
    SetText(record_.GaugePositionName, name);
    return *this;
}

RecordBuilder& RecordBuilder::Speeds(int speedCpm, int startSpeedCpm, int runDurationSec) {
    record_.SpeedCpm = static_cast<std::int16_t>(speedCpm);
    record_.StartSpeedCpm = static_cast<std::int16_t>(startSpeedCpm);
    record_.RunDurationSec = static_cast<std::int16_t>(runDurationSec);
    return *this;
}

RecordBuilder& RecordBuilder::ForwardWindow(float start, float end) {
    record_.ForwardWindowStart = start;
    record_.ForwardWindowEnd = end;
    return *this;
}

RecordBuilder& RecordBuilder::ReturnWindow(float start, float end) {
    record_.ReturnWindowStart = start;
    record_.ReturnWindowEnd = end;
    return *this;
}

RecordBuilder& RecordBuilder::DomingWindow(float start, float end) {
    record_.DomingWindowStart = start;
    record_.DomingWindowEnd = end;
    return *this;
}

// BlockOf gives a reference into the record, so the points are written straight to it. The
// function sees the stroke number within the block, not within the run.
RecordBuilder& RecordBuilder::Block(int block, const PointFunction& f) {
    StrokeBlock& b = BlockOf(record_, block);
    for (int s = 0; s < kStrokesPerBlock; ++s)
        for (int p = 0; p < kStrokePoints; ++p) b[s][p] = f(s, p);
    return *this;
}

RecordBuilder& RecordBuilder::ConstantBlock(int block, Alignment value) {
    return Block(block, Constant(value));
}

RecordBuilder& RecordBuilder::LinearBlock(int block, Alignment start, Alignment step) {
    return Block(block, Linear(start, step));
}

// The function is not told which block it is filling, so one that depends only on its arguments
// makes the four blocks equal.
RecordBuilder& RecordBuilder::AllBlocks(const PointFunction& f) {
    for (int b = 0; b < kStrokeBlocks; ++b) Block(b, f);
    return *this;
}

// Sets the flag along with the points, so a call after NoDoming turns doming back on. The other
// doming block is left as it was.
RecordBuilder& RecordBuilder::Doming(bool first, const PointFunction& f) {
    record_.DomingMeasured = 1;
    DomingBlock& b = first ? record_.FirstDoming : record_.LastDoming;
    for (int s = 0; s < kStrokesPerBlock; ++s)
        for (int p = 0; p < kDomingPoints; ++p) b[s][p] = f(s, p);
    return *this;
}

// Clears only the flag; doming points and dome-station values set earlier stay in the record.
RecordBuilder& RecordBuilder::NoDoming() {
    record_.DomingMeasured = 0;
    return *this;
}

RecordBuilder& RecordBuilder::DomeStation(const std::array<float, 4>& misalignment, int figure1,
                                          int figure2) {
    record_.DomeStationMisalignment = misalignment;
    record_.DomeStationFigure1 = static_cast<std::int16_t>(figure1);
    record_.DomeStationFigure2 = static_cast<std::int16_t>(figure2);
    return *this;
}

RecordBuilder& RecordBuilder::Marker(int angle, const std::string& text) {
    // The count is also the index of the next free slot. When the slots are full the marker is
    // dropped and the chain goes on.
    const int i = record_.MarkerCount;
    if (i >= kRecordMarkers) return *this;
    record_.MarkerAngle[i] = static_cast<std::int16_t>(angle);
    SetText(record_.MarkerText[i], text);
    record_.MarkerCount = static_cast<std::int16_t>(i + 1);
    return *this;
}

RecordBuilder& RecordBuilder::Comments(const std::string& text) {
    SetText(record_.Comments, text);
    return *this;
}

RecordBuilder& RecordBuilder::DateTime(const std::string& date, const std::string& time) {
    SetText(record_.DateText, date);
    SetText(record_.TimeText, time);
    return *this;
}

RecordBuilder& RecordBuilder::Location(const std::string& text) {
    SetText(record_.LocationText, text);
    // The length is taken from the stored text, not from the argument, so the two fields agree.
    // "BM1 / L1 / P1" has 13 characters and gives 14.
    record_.LocationLength = static_cast<std::int16_t>(TextOf(record_.LocationText).size() + 1);
    return *this;
}

RecordBuilder& RecordBuilder::MakingCans(bool making) {
    record_.MakingCans = making ? 1 : 0;
    return *this;
}

RecordBuilder& RecordBuilder::Bodymaker(int bodymakerType, int wearBarPosition) {
    record_.BodymakerType = static_cast<std::int16_t>(bodymakerType);
    record_.WearBarPosition = static_cast<std::int16_t>(wearBarPosition);
    return *this;
}

}  // namespace qv::test
