#include "record/record_csv.h"

#include <charconv>
#include <sstream>

#include "record/stroke_statistics.h"

namespace qv {

namespace {

std::string Number(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Writes the rows of `strokes` strokes of one block. The points of a stroke
// part lie evenly across its window: point 0 at the window start, the last
// point at its end (the stored windows run between the centres of the outer
// points).
template <typename Block>
void Rows(std::ostream& out, const char* name, const Block& block, int strokes, float start,
          float end) {
    const int points = static_cast<int>(block[0].size());
    for (int s = 0; s < strokes; ++s)
        for (int p = 0; p < points; ++p) {
            const float angle =
                start + (end - start) * static_cast<float>(p) / static_cast<float>(points - 1);
            out << name << ',' << s + 1 << ',' << p + 1 << ',' << Number(angle) << ','
                << Number(block[s][p][0]) << ',' << Number(block[s][p][1]) << "\r\n";
        }
}

}  // namespace

std::string RecordCsv(const MeasurementRecord& r) {
    const StrokeWindowCounts n = WindowCounts(r);
    const int domingFirst = r.DomingMeasured ? n.nFirst : 0;
    const int domingLast = r.DomingMeasured ? n.nLast : 0;
    std::ostringstream csv;
    csv << "block,stroke,point,crank angle (deg),horizontal (thou),vertical (thou)\r\n";
    Rows(csv, "FirstBlockA", r.FirstBlockA, n.nFirst, r.ForwardWindowStart, r.ForwardWindowEnd);
    Rows(csv, "FirstDoming", r.FirstDoming, domingFirst, r.DomingWindowStart, r.DomingWindowEnd);
    Rows(csv, "FirstBlockB", r.FirstBlockB, n.nFirst, r.ReturnWindowStart, r.ReturnWindowEnd);
    Rows(csv, "LastBlockA", r.LastBlockA, n.nLast, r.ForwardWindowStart, r.ForwardWindowEnd);
    Rows(csv, "LastDoming", r.LastDoming, domingLast, r.DomingWindowStart, r.DomingWindowEnd);
    Rows(csv, "LastBlockB", r.LastBlockB, n.nLast, r.ReturnWindowStart, r.ReturnWindowEnd);
    return csv.str();
}

}  // namespace qv
