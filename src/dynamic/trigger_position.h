#pragma once
// Where the PC card puts the trigger point inside its 8192-word block: far
// enough back that one stroke period (and a margin) follows it.

namespace qv {

inline constexpr int kCardBlockWords = 8192;
inline constexpr int kFirstTriggerPosition = 6300;

struct TriggerInputs {
    bool special = false;  // SpecialDataCapture
    bool firstStroke = false;
    bool periodKnown = false;
    int strokePeriod = 0;  // samples
    int zoneLength = 0;    // samples
    int zoneWidthDeg = 0;  // of the position the zone is taken to belong to
    int previous = 0;      // the trigger position the last block used
};

// The trigger position for a later block after a stroke was found, clamped
// to the block.
int NextTriggerPosition(const TriggerInputs& in);

// The trigger position tried after a block held no usable stroke.
int RejectedTriggerPosition(bool special);

}  // namespace qv
