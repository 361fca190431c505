#pragma once
// The named field table of the data-file record: every field from Comments
// up to DomingMeasured, in file order, the part every layout shares. The
// codec (record/data_file.cpp) and the JSON dump go through it, so a field
// there is one line here. The visitor `io` has one call per kind of field,
// each given the field's name: text (a fixed-width text), byte, i16, f32,
// floats (an array of floats), pairs (an array of [horizontal, vertical]
// points) and rows (an array of such point arrays, one per stroke).

#include "record/measurement_record.h"

namespace qv {

template <typename Record, typename Io>
void VisitCommonFields(Record& r, Io& io) {
    io.text("Comments", r.Comments);
    io.text("DateText", r.DateText);
    io.text("TimeText", r.TimeText);
    io.byte("GaugePositionIndex", r.GaugePositionIndex);
    io.i16("StrokeCount", r.StrokeCount);
    io.i16("RunDurationSec", r.RunDurationSec);
    io.i16("SpeedCpm", r.SpeedCpm);
    io.i16("StartSpeedCpm", r.StartSpeedCpm);
    io.f32("ForwardWindowStart", r.ForwardWindowStart);
    io.f32("ForwardWindowEnd", r.ForwardWindowEnd);
    io.f32("ReturnWindowStart", r.ReturnWindowStart);
    io.f32("ReturnWindowEnd", r.ReturnWindowEnd);
    io.f32("DomingWindowStart", r.DomingWindowStart);
    io.f32("DomingWindowEnd", r.DomingWindowEnd);
    io.f32("BeforeDomerStart", r.BeforeDomerStart);
    io.f32("BeforeDomerEnd", r.BeforeDomerEnd);
    io.f32("InDomerStart", r.InDomerStart);
    io.f32("InDomerEnd", r.InDomerEnd);
    io.rows("FirstBlockA", r.FirstBlockA);
    io.rows("FirstBlockB", r.FirstBlockB);
    io.rows("LastBlockA", r.LastBlockA);
    io.rows("LastBlockB", r.LastBlockB);
    io.pairs("BlockMean", r.BlockMean);
    io.pairs("BlockSpread", r.BlockSpread);
    io.rows("BlockProfile", r.BlockProfile);
    io.rows("FirstDoming", r.FirstDoming);
    io.rows("LastDoming", r.LastDoming);
    io.pairs("FirstDomingProfile", r.FirstDomingProfile);
    io.pairs("LastDomingProfile", r.LastDomingProfile);
    io.floats("DomeStationMisalignment", r.DomeStationMisalignment);
    io.rows("BeforeDomerReadings", r.BeforeDomerReadings);
    io.rows("InDomerReadings", r.InDomerReadings);
    io.floats("BeforeDomerMean", r.BeforeDomerMean);
    io.floats("InDomerMean", r.InDomerMean);
    io.i16("DomingMeasured", r.DomingMeasured);
}

}  // namespace qv
