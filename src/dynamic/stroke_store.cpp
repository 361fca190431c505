/*
 * Files each captured stroke and moves the store to the next slot. Current gives the arrays to
 * write, and AcceptStroke must follow each capture to advance Slot and Phase. Block 0 is filled
 * once, then block 1 is overwritten in turn.
 */
#include "dynamic/stroke_store.h"

#include "dynamic/position_recognition.h"

namespace qv {

StrokeSlot StrokeStore::Current() {
    const int block = Phase == 0 ? 0 : 1;
    return {&Forward[block][Slot], &Return[block][Slot], &Doming[block][Slot]};
}

AcceptedStroke AcceptStroke(StrokeStore& s, CaptureState& c, const SetupFile& setup,
                            int fastBodymaker, std::int64_t nowMs) {
    AcceptedStroke shown;
    const bool autoCapture = setup.AutoTrigger != 0;
    const int micros = MicrosPerSample(fastBodymaker);
    if (c.FirstStroke) {
        s.RunStart = nowMs;
        if (autoCapture)
            s.GaugePositionIndex = RecognisePosition(setup, c.DomingCaptured, c.PositionRatio);
        c.FirstStroke = false;
        s.FirstReceived = true;
    } else if (s.Phase == 0 && s.Slot == 1) {
        // The second kept stroke recognises the position again, replacing the first stroke's
        // result.
        if (autoCapture)
            s.GaugePositionIndex = RecognisePosition(setup, c.DomingCaptured, c.PositionRatio);
        if (c.PeriodKnown) s.Speed.Add(c.StrokePeriod, micros);
        c.AutoWindows = false;
        c.LevelsLearned = true;
    } else if (s.Phase == 0 && s.Slot == 2) {
        shown.showPositionName = autoCapture;
        if (c.PeriodKnown) s.Speed.Add(c.StrokePeriod, micros);
    } else if (s.Phase != 0 || s.Slot >= 3) {
        s.Speed.Add(c.StrokePeriod, micros);
        if (s.StartSpeed == 0 && s.Phase != 0)
            s.StartSpeed = static_cast<std::int16_t>(s.Speed.Average());
        shown.showSpeed = true;
    }
    s.RunNow = nowMs;

    if (++s.Slot == 5) {
        if (s.Phase == 0) {
            s.Phase = 1;
            // The start speed is the mean of the entries so far: four adding up to 1200 give 300.
            if (s.Speed.next > 0)
                s.StartSpeed = static_cast<std::int16_t>(s.Speed.sum / s.Speed.next);
        } else {
            s.Phase = 2;
        }
        s.Slot = 0;
    }
    // Manual capture goes back to slot 0 once, so the second stroke overwrites the first.
    if (!autoCapture && !s.FirstDiscarded && s.Phase == 0 && s.Slot == 1) {
        s.Slot = 0;
        s.FirstDiscarded = true;
    }
    return shown;
}

int StrokeCountOf(const StrokeStore& s) {
    if (s.Phase == 1) return 10 + 2 * s.Slot;
    if (s.Phase == 2) return 20;
    int slots = s.Slot;
    // A discarded first stroke still lies in slot 0, so it counts until another replaces it. In
    // phase 1 with Slot at 3 the count is 16.
    if (s.FirstDiscarded && slots == 0 && s.FirstReceived) slots = 1;
    return 2 * slots;
}

}  // namespace qv
