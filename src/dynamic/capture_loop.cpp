/*
 * Runs one measurement: the store is cleared, the capture is prepared, and strokes are then
 * captured and accepted one by one until no stroke comes or a stop test is true; the acquisition
 * is stopped on either way out.
 */
#include "dynamic/capture_loop.h"

namespace qv {

bool AutoStopDue(const Settings& settings, const StrokeStore& store, std::int64_t nowMs) {
    // The comparison is strict and made in 64 bits: with AutoStopSeconds at 30, an elapsed 30000
    // ms is not yet due but 30001 ms is.
    return settings.AutoStop != 0 && store.FirstReceived &&
           nowMs - store.RunStart > std::int64_t{settings.AutoStopSeconds} * 1000;
}

int RunCaptureLoop(DynamicCapture& capture, StrokeStore& store, const SetupFile& setup,
                   const Settings& settings, Clock& clock, int positionIndex,
                   const std::function<bool()>& pumpAndCheckStop, const StrokeShown& shown) {
    store = StrokeStore{};
    store.GaugePositionIndex = positionIndex == 1 ? 1 : 0;
    capture.PrepareCapture(store.GaugePositionIndex);
    while (capture.CaptureStroke(store.Current())) {
        const AcceptedStroke accepted =
            AcceptStroke(store, capture.state, setup, settings.FastBodymaker, clock.Milliseconds());
        if (shown) shown(accepted);
        // The strokes one late poll brought are taken together; the user
        // interface has its turn once they are in.
        if (capture.StrokeWaiting() ? capture.StopDue() : pumpAndCheckStop()) break;
    }
    capture.StopAcquisition();
    return StrokeCountOf(store);
}

}  // namespace qv
