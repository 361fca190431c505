/*
 * Estimates how many words one stroke needs after the trigger and counts them back from the
 * block's end, so a longer stroke gets an earlier trigger.
 */
#include "dynamic/trigger_position.h"

#include <algorithm>

#include "platform/float_to_int.h"

namespace qv {

int NextTriggerPosition(const TriggerInputs& in) {
    // With neither a period nor a usable first-stroke zone, the tail after the previous trigger
    // grows by a quarter.
    long long words;  // words wanted after the trigger point
    if (in.periodKnown)
        words = TruncSaturated<long long>(1.05 * (in.strokePeriod + (in.special ? 460 : 60)));
    else if (in.firstStroke && in.zoneWidthDeg > 0)
        words = TruncSaturated<long long>(
            1.2 * (static_cast<double>(in.zoneLength) * 360.0 / in.zoneWidthDeg + 60.0));
    else
        words = TruncSaturated<long long>(1.25 * (kCardBlockWords - in.previous));
    // A known period of 5010 without special capture wants 1.05 * 5070, cut to 5323 words, which
    // gives position 2869.
    long long position = kCardBlockWords - words;
    position = std::clamp<long long>(position, 32, 8000);
    if (in.special) position = std::max<long long>(position, 410);
    return static_cast<int>(position);
}

int RejectedTriggerPosition(bool special) {
    return special ? 410 : 32;
}

}  // namespace qv
