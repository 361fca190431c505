/*
 * Keeps a running sum beside five speeds, so averaging needs no loop.
 */
#include "dynamic/speed_ring.h"

#include "platform/float_to_int.h"

namespace qv {

void SpeedRing::Add(int strokePeriodSamples, int microsPerSample) {
    // 4000 samples at 50 µs are 0.2 s, giving 300 strokes per minute. A zero period leaves the
    // slot's old entry in place.
    const double seconds = static_cast<double>(strokePeriodSamples) * microsPerSample * 1e-6;
    if (next == -1) next = 0;
    sum -= entries[next];
    if (seconds != 0.0) entries[next] = TruncSaturated<std::int32_t>(60.0 / seconds);
    sum += entries[next];
    if (++next == 5) {
        next = 0;
        full = true;
    }
}

int SpeedRing::Average() const {
    if (full) return sum / 5;
    if (next <= 0) return 0;
    return sum / next;
}

int SpeedRing::RecordedSpeed() const {
    int n = 0;
    while (n < 5 && entries[n] != 0) ++n;
    return n == 0 ? 0 : sum / n;
}

}  // namespace qv
