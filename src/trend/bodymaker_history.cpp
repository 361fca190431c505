/*
 * Turns a folder of data files into a list of measurements in time order. ReadBodymakerHistory
 * decodes one file after another, takes the figures of each record from HistoryFiguresOf and sorts
 * the entries at the end. A file that cannot be read or decoded, or whose record is empty, only
 * adds its name to the unreadable list. The file time travels beside each entry in a Sortable,
 * since it is needed for ordering but is not part of the result.
 */
#include "trend/bodymaker_history.h"

#include <algorithm>
#include <tuple>

#include "database/capture_time.h"
#include "display/summary_figures.h"
#include "platform/binio.h"
#include "platform/files.h"
#include "platform/text_encoding.h"
#include "record/additional_info.h"
#include "record/data_file.h"
#include "record/document_state.h"
#include "record/stroke_statistics.h"

namespace qv {

namespace {

std::optional<float> Shown(const SummaryFigure& figure) {
    // A figure worked out while making cans is dropped even if the display marks it as shown, so
    // the trend gets no point for it.
    if (!figure.shown || figure.makingCans) return std::nullopt;
    return figure.value;
}

struct Sortable {
    HistoryEntry entry;
    std::int64_t fileTime = 0;
};

}  // namespace

HistoryFigures HistoryFiguresOf(const MeasurementRecord& r) {
    // The limits only decide the colours, which the history does not keep.
    const SummaryLimits limits;
    // A record without its own dome scale uses the default one.
    const float domeScale = DomeScale(r).value_or(kDomeScaleBeforeDrawing);
    const SummaryFigures first = ComputeSummaryFigures(r, kFirstFiveStrokes, domeScale, limits);
    const SummaryFigures last = ComputeSummaryFigures(r, kLastFiveStrokes, domeScale, limits);
    // The dome station as the Primary Display opens the record: of the last
    // strokes, of the first for a run too short to have last strokes.
    const SummaryFigures& dome = last.box[kDomeAverageBox].shown ? last : first;

    HistoryFigures f;
    f.toolpackFirst = Shown(first.box[kToolpackBox]);
    f.toolpackLast = Shown(last.box[kToolpackBox]);
    // Drift and shift come from the last strokes only; a run without them leaves both empty.
    f.drift = Shown(last.box[kDriftBox]);
    f.shift = Shown(last.box[kShiftBox]);
    f.domeAverage = Shown(dome.box[kDomeAverageBox]);
    f.domeWorst = Shown(dome.box[kWorstStrokeBox]);
    f.speedCpm = r.SpeedCpm;
    return f;
}

BodymakerHistory ReadBodymakerHistory(const fs::path& folder, int siteProfile) {
    BodymakerHistory history;
    std::vector<Sortable> read;
    const MeasurementRecord blank;
    for (const std::string& name : ListFiles(folder, ".dat")) {
        const fs::path path = folder / name;
        const auto bytes = ReadWholeFile(path);
        const auto record = bytes ? DecodeDataFile(*bytes, blank, siteProfile) : std::nullopt;
        if (!record || record->IsEmpty()) {
            history.unreadable.push_back(name);
            continue;
        }
        Sortable s;
        // A file time that cannot be read counts as 0, which puts an undated record at the start
        // of 1970.
        s.fileTime = ModificationTime(path).value_or(0);
        HistoryEntry& e = s.entry;
        e.fileName = name;
        const auto captured = CaptureTimeOf(*record);
        e.timeFromFile = !captured;
        e.captureTime = captured ? UnixSecondsOfLocal(*captured) : s.fileTime;
        // Only a stored index of 1 means position 2; all other values count as position 1.
        e.position = record->GaugePositionIndex == 1 ? 2 : 1;
        e.positionName = StoredTextToUtf8(TextOf(record->GaugePositionName));
        e.makingCans = record->MakingCans != 0;
        e.comments = StoredTextToUtf8(TextOf(record->Comments));
        // Cuts the four characters of ".dat": "BM3.dat" becomes "BM3". The listing by that
        // extension ensures the name is long enough.
        const std::string title = name.substr(0, name.size() - 4);
        if (record->LocationLength != 0) e.additionalInfo = DeriveAdditionalInfo(title);
        e.figures = HistoryFiguresOf(*record);
        read.push_back(std::move(s));
    }
    // The file name as last key gives files with equal times a fixed order, which std::sort alone
    // does not promise.
    std::sort(read.begin(), read.end(), [](const Sortable& a, const Sortable& b) {
        return std::tie(a.entry.captureTime, a.fileTime, a.entry.fileName) <
               std::tie(b.entry.captureTime, b.fileTime, b.entry.fileName);
    });
    history.entries.reserve(read.size());
    for (Sortable& s : read) history.entries.push_back(std::move(s.entry));
    return history;
}

}  // namespace qv
