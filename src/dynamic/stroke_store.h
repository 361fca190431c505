#pragma once
// Where the strokes of a running measurement are kept: the first five and
// a ring of the last five, with the speed of the machine and the run clock.

#include <cstdint>

#include "dynamic/capture_state.h"
#include "dynamic/speed_ring.h"
#include "model/setup_file.h"
#include "record/measurement_record.h"

namespace qv {

// The arrays one CaptureStroke writes.
struct StrokeSlot {
    std::array<Alignment, kStrokePoints>* forward;
    std::array<Alignment, kStrokePoints>* ret;
    std::array<Alignment, kDomingPoints>* doming;
};

struct StrokeStore {
    StrokeBlock Forward[2]{};  // [0] first strokes, [1] last strokes
    StrokeBlock Return[2]{};
    DomingBlock Doming[2]{};
    int Slot = 0;
    int Phase = 0;  // 0 first five, 1 last five, 2 last five overwritten
    bool FirstDiscarded = false;
    bool FirstReceived = false;

    SpeedRing Speed;
    std::int16_t StartSpeed = 0;
    std::int64_t RunStart = 0;  // ms of the process clock at the first stroke
    std::int64_t RunNow = 0;
    int GaugePositionIndex = 0;  // in use: 0 position 1, 1 position 2

    // The arrays the next stroke is captured into.
    StrokeSlot Current();
};

// What the screen shows after a stroke.
struct AcceptedStroke {
    bool showPositionName = false;  // Auto capture: the recognised position is settled
    bool showSpeed = false;         // the average speed and run duration are due
};

// Keeps the stroke just captured into Current() and moves on. `nowMs` is the
// process clock.
AcceptedStroke AcceptStroke(StrokeStore& store, CaptureState& capture, const SetupFile& setup,
                            int fastBodymaker, std::int64_t nowMs);

// StrokeCount at the end of the loop: two per kept stroke, at most 20.
int StrokeCountOf(const StrokeStore& store);

}  // namespace qv
