/*
 * Chooses what to draw from a record: view option 0 takes the first strokes, 2 both first and
 * last, and any other the last. WindowCounts says how many strokes each window holds, and an empty
 * window adds no set. The sets point into the record's arrays rather than copy them, so the record
 * must outlive them.
 */
#include "display/stroke_sets.h"

#include "record/stroke_statistics.h"

namespace qv {

namespace {

// Rows lie one after another, so the first row's address, the count and the row length describe
// them all: stroke k starts k × row length further on. count must not exceed the rows in block.
template <typename Block>
StrokeSet Strokes(const Block& block, int count) {
    return StrokeSet{block[0].data(), count, static_cast<int>(block[0].size()), StrokeCycle{}};
}

template <typename Profile>
StrokeSet Profile1(const Profile& profile, Color color) {
    return StrokeSet{profile.data(), 1, static_cast<int>(profile.size()),
                     StrokeCycle::Fixed(color)};
}

}  // namespace

std::vector<StrokeSet> PartStrokes(const MeasurementRecord& r, StrokePart part, int viewOption) {
    const StrokeWindowCounts c = WindowCounts(r);
    std::vector<StrokeSet> sets;
    // BlockProfile alternates forward and return: 0 and 1 for the first strokes, 2 and 3 for the
    // last.
    if (viewOption == 2) {
        if (c.nFirst > 0)
            sets.push_back(
                part == kDomingPart
                    ? Profile1(r.FirstDomingProfile, kStrokeRed)
                    : Profile1(r.BlockProfile[part == kForwardPart ? 0 : 1], kStrokeRed));
        if (c.nLast > 0)
            sets.push_back(
                part == kDomingPart
                    ? Profile1(r.LastDomingProfile, kStrokeBlue)
                    : Profile1(r.BlockProfile[part == kForwardPart ? 2 : 3], kStrokeBlue));
        return sets;
    }
    const bool first = viewOption == 0;
    const int count = first ? c.nFirst : c.nLast;
    if (count <= 0) return sets;
    switch (part) {
        case kForwardPart:
            sets.push_back(Strokes(first ? r.FirstBlockA : r.LastBlockA, count));
            break;
        case kReturnPart:
            sets.push_back(Strokes(first ? r.FirstBlockB : r.LastBlockB, count));
            break;
        case kDomingPart:
            sets.push_back(Strokes(first ? r.FirstDoming : r.LastDoming, count));
            break;
    }
    return sets;
}

std::vector<CrossSet> DomeCrosses(const MeasurementRecord& r, int viewOption) {
    const StrokeWindowCounts c = WindowCounts(r);
    const auto window = [&](int w, int count, StrokeCycle colors) {
        const auto i = static_cast<std::size_t>(w);
        return CrossSet{r.BeforeDomerReadings[i].data(), r.InDomerReadings[i].data(), count,
                        colors};
    };
    std::vector<CrossSet> sets;
    // Unlike PartStrokes, option 2 keeps each stroke's cross here, not one profile per window; the
    // colour tells first from last.
    if (viewOption == 2) {
        if (c.nFirst > 0) sets.push_back(window(0, c.nFirst, StrokeCycle::Fixed(kStrokeRed)));
        if (c.nLast > 0) sets.push_back(window(1, c.nLast, StrokeCycle::Fixed(kStrokeBlue)));
    } else if (viewOption == 0) {
        if (c.nFirst > 0) sets.push_back(window(0, c.nFirst, StrokeCycle{}));
    } else if (c.nLast > 0) {
        sets.push_back(window(1, c.nLast, StrokeCycle{}));
    }
    return sets;
}

}  // namespace qv
