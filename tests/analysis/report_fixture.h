#pragma once
// Records for the expert-system tests, built from their stored summary (the
// figures the report grades are computed from BlockMean, BlockSpread,
// BlockProfile and the dome-station fields), and the report drawn from them.

#include <string>
#include <vector>

#include "analysis/expert_report.h"
#include "platform/binio.h"
#include "platform/recording_dc.h"
#include "support/record_builder.h"

namespace qv::test {

// A sound run: 20 strokes, zone factor 0 (span 200°), the tool-pack centred,
// flat forward profiles and return profiles with a 1-thou bump (so a change of
// the forward mean is the drift), dome station GOOD, REDRAW at position 1.
inline MeasurementRecord SoundRun() {
    MeasurementRecord r =
        RecordBuilder().ReturnWindow(210, 310).DomeStation({1, 1, 1, 1}, 1, 1).Build();
    for (auto& profile : r.BlockProfile) profile.fill({0, 0});
    r.BlockProfile[1][0] = {1, 1};
    r.BlockProfile[3][0] = {1, 1};
    r.BlockMean.fill({0, 0});
    r.BlockSpread.fill({0, 0});
    return r;
}

// The forward mean of the first strokes and of the last strokes (return
// blocks follow, so there is no forward/return shift).
inline void SetForwardMeans(MeasurementRecord& r, Alignment first, Alignment last) {
    r.BlockMean = {first, first, last, last};
}

// Both forward profiles a straight line from `start` to `end`.
inline void SetForwardLine(MeasurementRecord& r, Alignment start, Alignment end) {
    for (int b : {0, 2})
        for (int i = 0; i < kStrokePoints; ++i)
            r.BlockProfile[b][i] = {start[0] + (end[0] - start[0]) * i / 15.0f,
                                    start[1] + (end[1] - start[1]) * i / 15.0f};
}

// Both forward profiles zig-zag by ±amplitude in both elements (vibration).
inline void SetForwardZigZag(MeasurementRecord& r, float amplitude) {
    for (int b : {0, 2})
        for (int i = 0; i < kStrokePoints; ++i) {
            const float a = i % 2 ? amplitude : -amplitude;
            r.BlockProfile[b][i] = {a, a};
        }
}

inline void SetBodymaker(MeasurementRecord& r, int type, int wearBars) {
    r.BodymakerType = static_cast<std::int16_t>(type);
    r.WearBarPosition = static_cast<std::int16_t>(wearBars);
}

using Lines = std::vector<std::string>;

inline Lines Join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline void SetDome(MeasurementRecord& r, Alignment first, Alignment last, int figure2 = 1) {
    r.DomeStationMisalignment = {first[0], first[1], last[0], last[1]};
    r.DomeStationFigure2 = static_cast<std::int16_t>(figure2);
}

// Body text: the screen's "System" font or the printed "Arial" (the printed
// title is underlined).
inline bool IsBody(const RecordedText& t) {
    return (t.font.face == "System" || t.font.face == "Arial") && !t.font.underline;
}

struct DrawnReport {
    RecordingDc dc;
    ReportOutcome outcome;
    std::int16_t typeShown = -1;

    // The texts of the body (after the header), in drawing order.
    std::vector<std::string> Body() const {
        std::vector<std::string> out;
        for (const auto& t : dc.texts)
            if (IsBody(t)) out.push_back(t.text);
        return out;
    }
    // The body as paragraphs, each with its continuation lines.
    std::vector<std::vector<std::string>> Paragraphs() const {
        std::vector<std::vector<std::string>> out;
        int lastY = 0;
        for (const auto& t : dc.texts) {
            if (!IsBody(t)) continue;
            if (out.empty() || t.pos.y - lastY != 22) out.emplace_back();
            out.back().push_back(t.text);
            lastY = t.pos.y;
        }
        return out;
    }
    // The paragraph that starts with `first`, empty if none does.
    std::vector<std::string> Paragraph(const std::string& first) const {
        for (const auto& p : Paragraphs())
            if (p.front() == first) return p;
        return {};
    }
    bool Has(const std::string& text) const {
        for (const auto& line : Body())
            if (line == text) return true;
        return false;
    }
    int YOf(const std::string& text) const {
        const RecordedText* t = dc.FindText(text);
        return t ? t->pos.y : -1;
    }
};

inline void Draw(DrawnReport& d, const ReportSource& source, const ReportPaint& paint) {
    DrawReport(d.dc, source, paint, d.outcome, d.typeShown);
}

inline ReportSource SingleSource(const MeasurementRecord& r, float worst = 0) {
    ReportSource s;
    s.records = {&r, &r};
    s.fileTitle = {"bm7 redraw", ""};
    s.worstStrokeDome = {worst, 0};
    return s;
}

inline ReportSource TwoSource(const MeasurementRecord& r0, const MeasurementRecord& r1,
                              std::array<float, 2> worst = {0, 0}) {
    ReportSource s;
    s.records = {&r0, &r1};
    s.fileTitle = {"right file", "left file"};
    s.twoPosition = true;
    s.worstStrokeDome = worst;
    return s;
}

}  // namespace qv::test
