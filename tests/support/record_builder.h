#pragma once
// Filled measurement records for tests. The default is a full run at gauge
// position 1: 20 strokes (5 first, 5 last), speeds, windows, doming measured,
// every point zero, dome-station values "not available", no markers, never
// saved through the database. Each call changes one aspect.

#include <functional>
#include <string>

#include "record/measurement_record.h"

namespace qv::test {

// The value of point `point` of stroke `stroke` (0–4) of a block.
using PointFunction = std::function<Alignment(int stroke, int point)>;

class RecordBuilder {
  public:
    RecordBuilder();

    RecordBuilder& StrokeCount(int count);
    RecordBuilder& GaugePosition(int index, const std::string& name);
    RecordBuilder& Speeds(int speedCpm, int startSpeedCpm, int runDurationSec);
    RecordBuilder& ForwardWindow(float start, float end);
    RecordBuilder& ReturnWindow(float start, float end);
    RecordBuilder& DomingWindow(float start, float end);

    // Stroke-part block by index (0 FirstBlockA, 1 FirstBlockB, 2 LastBlockA,
    // 3 LastBlockB): every point of every stroke from `f`.
    RecordBuilder& Block(int block, const PointFunction& f);
    // Every point of the block the same value.
    RecordBuilder& ConstantBlock(int block, Alignment value);
    // Point p of every stroke = start + p × step.
    RecordBuilder& LinearBlock(int block, Alignment start, Alignment step);
    // The four blocks at once.
    RecordBuilder& AllBlocks(const PointFunction& f);

    // DomingMeasured 1 and the doming points of the first (`first` true) or
    // last strokes from `f` (points 0–31).
    RecordBuilder& Doming(bool first, const PointFunction& f);
    // DomingMeasured 0.
    RecordBuilder& NoDoming();
    RecordBuilder& DomeStation(const std::array<float, 4>& misalignment, int figure1, int figure2);

    // Appends a marker (at most 16).
    RecordBuilder& Marker(int angle, const std::string& text);
    RecordBuilder& Comments(const std::string& text);
    RecordBuilder& DateTime(const std::string& date, const std::string& time);
    // LocationText and LocationLength (its length + 1), as a database save does.
    RecordBuilder& Location(const std::string& text);
    RecordBuilder& MakingCans(bool making);
    RecordBuilder& Bodymaker(int bodymakerType, int wearBarPosition);

    // The record as built so far, for a field no call above sets.
    MeasurementRecord& Record() { return record_; }
    MeasurementRecord Build() const { return record_; }

  private:
    MeasurementRecord record_;
};

// Alignment(stroke, point) helpers for Block and Doming.
PointFunction Constant(Alignment value);
PointFunction Linear(Alignment start, Alignment step);

}  // namespace qv::test
