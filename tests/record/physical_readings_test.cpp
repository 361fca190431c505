// A record whose numbers no gauge ring reads is a damaged file: it is not
// read, whatever its layout.

#include "record/physical_readings.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "record/data_file.h"
#include "support/record_builder.h"

namespace qv {
namespace {

// Every ordered comparison with NaN is false, so a check that only asks whether a value is too
// large would let it pass.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Holds a block, doming and dome results, so that a spoiled field counts as used unless its case
// switches that part off.
MeasurementRecord Measured() {
    return test::RecordBuilder()
        .ConstantBlock(0, {1.0f, -2.0f})
        .Doming(true, test::Constant({0.5f, 0.5f}))
        .DomeStation({1.0f, -2.0f, 3.0f, -4.0f}, 3, 5)
        .Build();
}

// readable is the answer expected after spoil has changed a good record.
struct Case {
    const char* name;
    std::function<void(MeasurementRecord&)> spoil;
    bool readable;
};

TEST(PhysicalReadingsTest, NumbersNoGaugeReadsRefuseTheFileAndUnusedOnesDoNot) {
    // The cases fix the limits from both sides: a point of -1000 is still read and 1000.5 is not,
    // while angles of -361 and 720.5 are refused.
    const Case cases[] = {
        {"not spoiled", [](MeasurementRecord&) {}, true},
        {"NaN point", [](MeasurementRecord& r) { r.FirstBlockA[0][3][1] = kNaN; }, false},
        {"infinite point", [](MeasurementRecord& r) { r.LastBlockB[4][15][0] = -kInf; }, false},
        {"point over 1000 thou", [](MeasurementRecord& r) { r.FirstBlockB[2][0][0] = 1000.5f; },
         false},
        {"point of 1000 thou", [](MeasurementRecord& r) { r.FirstBlockB[2][0][0] = -1000.0f; },
         true},
        {"NaN block mean", [](MeasurementRecord& r) { r.BlockMean[2][0] = kNaN; }, false},
        {"huge spread", [](MeasurementRecord& r) { r.BlockSpread[1][1] = 3e7f; }, false},
        {"NaN profile", [](MeasurementRecord& r) { r.BlockProfile[3][7][0] = kNaN; }, false},
        {"angle over 720", [](MeasurementRecord& r) { r.ReturnWindowEnd = 720.5f; }, false},
        {"angle below -360", [](MeasurementRecord& r) { r.ForwardWindowStart = -361.0f; }, false},
        {"NaN angle", [](MeasurementRecord& r) { r.ForwardWindowEnd = kNaN; }, false},
        {"NaN doming point", [](MeasurementRecord& r) { r.LastDoming[1][31][1] = kNaN; }, false},
        {"NaN domer window", [](MeasurementRecord& r) { r.InDomerEnd = kNaN; }, false},
        {"infinite dome result", [](MeasurementRecord& r) { r.DomeStationMisalignment[3] = kInf; },
         false},
        {"NaN in-domer reading", [](MeasurementRecord& r) { r.InDomerReadings[0][4][0] = kNaN; },
         false},
        // What the record does not use is not looked at.
        {"NaN in a stroke slot beyond the count",
         [](MeasurementRecord& r) {
             // Two last strokes fill slots 0 and 1, so the slots 3, 2 and 4 spoiled below lie past
             // them.
             r.StrokeCount = 14;  // 5 first, 2 last strokes
             r.LastBlockA[3][0][0] = kNaN;
             r.LastDoming[2][0][0] = kNaN;
             r.InDomerReadings[1][4][0] = kNaN;
         },
         true},
        {"NaN doming of a record without doming",
         [](MeasurementRecord& r) {
             // With the flag at 0 the doming points, their window and the dome results all drop
             // out of the check.
             r.DomingMeasured = 0;
             r.FirstDoming[0][0][0] = kNaN;
             r.DomingWindowStart = kNaN;
             r.DomeStationMisalignment[1] = kNaN;
         },
         true},
        {"NaN means of a dome result not available",
         [](MeasurementRecord& r) {
             // One result marked this way is enough: the NaN in result 3 and in its mean are not
             // looked at either.
             r.DomeStationMisalignment[2] = kDomeNotAvailable;
             r.DomeStationMisalignment[3] = kNaN;
             r.InDomerMean[3] = kNaN;
         },
         true},
        {"anything in an empty record",
         [](MeasurementRecord& r) {
             // Emptied first, so that it cannot overwrite the bad values set after it.
             MakeEmpty(r);
             r.FirstBlockA[0][0][0] = kNaN;
             r.ForwardWindowStart = 1e30f;
         },
         true},
    };
    for (const Case& c : cases) {
        // A fresh record for each case keeps one case's damage out of the next.
        MeasurementRecord r = Measured();
        c.spoil(r);
        EXPECT_EQ(HoldsPhysicalReadings(r), c.readable) << c.name;
        // The same answer must come out of the file route: the encoder writes the bad numbers as
        // they are, and it is the decoder that refuses them.
        EXPECT_EQ(DecodeDataFile(EncodeDataFile(r), MeasurementRecord{}, 0).has_value(), c.readable)
            << c.name;
    }
}

}  // namespace
}  // namespace qv
