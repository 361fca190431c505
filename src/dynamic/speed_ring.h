#pragma once
// The machine speed of the last five strokes, in strokes per minute.

#include <array>
#include <cstdint>

namespace qv {

struct SpeedRing {
    std::array<std::int32_t, 5> entries{};
    std::int32_t sum = 0;
    int next = -1;  // −1 before the first entry
    bool full = false;

    void Clear() { *this = SpeedRing{}; }
    // One stroke period in samples at the given sample time.
    void Add(int strokePeriodSamples, int microsPerSample);
    // sum / 5 when full, else sum / entries so far; 0 with no entry.
    int Average() const;
    // The speed a record keeps: sum / the number of leading non-zero entries.
    int RecordedSpeed() const;
};

// 50 µs at 20000 samples per second, 125 µs at 8000.
inline int MicrosPerSample(int fastBodymaker) {
    return fastBodymaker ? 50 : 125;
}

}  // namespace qv
