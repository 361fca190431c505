/*
 * Turns the strokes and figures left by a run into the document's record, then resets the display.
 * Only a positive stroke count touches the record; the reset at the end happens either way. The
 * raw fields are written first and the derived results computed last, because those read the
 * record.
 */
#include "dynamic/fill_record.h"

#include <algorithm>

#include "dynamic/dome_station.h"
#include "dynamic/window_angles.h"
#include "platform/binio.h"
#include "record/document_commands.h"
#include "record/stroke_statistics.h"

namespace qv {

namespace {

void FillFromStrokes(CQuorvDoc& doc, StrokeStore& store, const CaptureState& capture,
                     const SetupFile& setup, int strokeCount, Clock& clock, bool stalled) {
    doc.state.NothingLoaded = false;
    // Must come before the duration is worked out below. A stalled run keeps the time already in
    // the store, so the wait of at least five seconds is not counted.
    if (!stalled) store.RunNow = clock.Milliseconds();
    doc.state.DataNotSaved = true;
    MeasurementRecord& r = doc.MakeRoomForCapture();

    const int position = store.GaugePositionIndex == 1 ? 1 : 0;
    const GaugePosition& used = setup.Positions[position];
    r.StrokeCount = static_cast<std::int16_t>(strokeCount);
    // From ten strokes on, the first five and the last five have no stroke in common; with nine
    // they would overlap, so the first five are shown alone.
    doc.state.ViewOption = strokeCount < 10 ? kFirstFiveStrokes : kFirstAndLastFiveStrokes;
    r.GaugePositionIndex = static_cast<std::uint8_t>(position);
    SetText(r.GaugePositionName, TextOf(used.Name));

    const LocalDateTime now = clock.LocalNow();
    SetText(r.DateText, FormatDateTime(now, "%d-%m-%y"));
    SetText(r.TimeText, FormatDateTime(now, "%H:%M"));
    r.RunDurationSec = static_cast<std::int16_t>((store.RunNow - store.RunStart) / 1000);
    r.SpeedCpm = static_cast<std::int16_t>(store.Speed.RecordedSpeed());
    // SpeedCpm has to be set first, as it stands in for the start speed while Phase is 0.
    r.StartSpeedCpm = store.Phase != 0 ? store.StartSpeed : r.SpeedCpm;

    const WindowAngles a =
        RecordWindowAngles(used, setup.AutoTrigger != 0, capture.Fractions, capture.DomingCaptured);
    r.ForwardWindowStart = a.ForwardStart;
    r.ForwardWindowEnd = a.ForwardEnd;
    r.ReturnWindowStart = a.ReturnStart;
    r.ReturnWindowEnd = a.ReturnEnd;
    // Without a doming capture the two angles are not written here, and DomingMeasured is 0 to say
    // so.
    if (capture.DomingCaptured) {
        r.DomingWindowStart = a.DomingStart;
        r.DomingWindowEnd = a.DomingEnd;
    }
    r.DomingMeasured = capture.DomingCaptured ? 1 : 0;

    // Index 0 of the store holds the first strokes and index 1 the last; block A is the forward
    // stroke, block B the return.
    r.FirstBlockA = store.Forward[0];
    r.FirstBlockB = store.Return[0];
    r.LastBlockA = store.Forward[1];
    r.LastBlockB = store.Return[1];
    r.FirstDoming = store.Doming[0];
    r.LastDoming = store.Doming[1];

    r.BodymakerType = setup.BodymakerType;
    r.WearBarPosition = setup.WearBarPosition;
    r.MakingCans = setup.MakingCans;
    r.DomeMeasurementDisabled = setup.DomeMeasurementDisabled;
    r.FormatVersion = 237;
    r.LocationLength = 0;
    // The clamp bounds the loop below, so a negative count copies nothing and a large one stops at
    // kRecordMarkers.
    r.MarkerCount =
        static_cast<std::int16_t>(std::clamp<int>(setup.MarkerCount, 0, kRecordMarkers));
    for (int m = 0; m < r.MarkerCount; ++m) {
        r.MarkerAngle[m] = setup.Markers[m].Angle;
        SetText(r.MarkerText[m], TextOf(setup.Markers[m].Text));
    }
    doc.state.NotSavedYet = true;

    ComputeSummary(r);
    ComputeDomeStation(r, setup, false);
}

}  // namespace

void FillRecord(CQuorvDoc& doc, MenuBar& menu, StrokeStore& store, const CaptureState& capture,
                const SetupFile& setup, int strokeCount, Clock& clock, bool stalled) {
    if (strokeCount > 0) FillFromStrokes(doc, store, capture, setup, strokeCount, clock, stalled);
    doc.state.ActiveSide = 0;
    if (doc.state.SplitScreen != 0)
        ChoosePrimaryDisplay(doc, menu);  // redraws
    else if (doc.hooks.updateAllViews)
        doc.hooks.updateAllViews();
}

}  // namespace qv
