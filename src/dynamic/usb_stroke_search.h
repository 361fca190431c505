#pragma once
// Finding strokes in the USB board's continuous ring: each poll walks back
// through the samples that arrived since the previous poll and notes the
// edges of the presence signal (entries and exits of the punch) in a small
// store; a stroke is complete once an entry and its exit are known.
//
// A poll that comes late brings several strokes at once. Its samples are
// searched in steps no longer than a prompt poll brings, as if the polls had
// come in time, and the search stops at each stroke found: the capture takes
// it and asks again, until the search has caught up with the poll.

#include <cstdint>
#include <optional>
#include <span>

#include "acquisition/presence.h"

namespace qv {

struct UsbScanStatus {
    std::int32_t curCount = 0;  // samples acquired since the scan started
    std::int32_t curIndex = 0;  // ring index of the most recent sample
};

// A stroke found in the ring: ring indices of its refined entry and exit.
struct UsbStroke {
    int entry = 0;
    int exit = 0;
    int zoneLength = 0;  // samples, modulo the ring
    int period = 0;
    bool periodKnown = false;
    bool fromLatest = true;  // closed by the latest exit (else by the older pair)
};

class UsbStrokeSearch {
  public:
    enum class Presence { Unknown, Covered, Uncovered };

    UsbStrokeSearch(const PresenceThresholds& thresholds, bool specialCapture)
        : thresholds_(thresholds), special_(specialCapture) {}

    // Back to the state at the start of a scan: no edges, previous poll at
    // index 0 with an unknown presence.
    void Reset();
    // Looks at the samples new since the previous poll; a stroke when one is
    // complete and its edges could be refined (else the edges are forgotten).
    // `ring` is the board's ring or a longer copy of it; `intactFrom` is the
    // count of its oldest sample known to be as it arrived: the search skips
    // to it when the samples since the previous poll run back further.
    std::optional<UsbStroke> Poll(std::span<const std::uint16_t> ring, const UsbScanStatus& status,
                                  std::int64_t intactFrom = 0);
    // Samples of the last poll are still to be searched (a stroke was found
    // before their end): Poll again with the same ring and status.
    bool Behind() const { return prevIndex_ != targetIndex_; }
    // The stroke returned by the last Poll was kept.
    void StrokeTaken(const UsbStroke& stroke, std::int32_t curCount);
    // The stroke returned by the last Poll was dropped: forget every edge.
    void StrokeDropped() { ClearEdges(); }

  private:
    struct Edge {
        int index = 0;
        std::int64_t count = 0;
        bool valid = false;
        bool needsRefinement = false;
    };

    int Mod(int i) const;
    std::int64_t MaxEdgeAge() const;
    bool CoveredAt(int offset) const;
    Presence NewestPresence(int& lag) const;
    bool ConfirmedUncovered(int offset) const;
    Edge EdgeAt(int offset) const;
    std::optional<int> FindCovered(int from, int step, int limit) const;
    std::optional<int> FindEntry(int from, int limit) const;
    bool Refine(Edge& edge, bool coveredBefore) const;
    std::optional<UsbStroke> Complete();
    void Walk(bool covered);
    std::optional<UsbStroke> Step(int fresh);
    void SkipTo(std::int64_t count);
    void ClearEdges();

    PresenceThresholds thresholds_;
    bool special_;
    Edge latestExit_, latestEntry_, olderExit_, olderEntry_;
    int prevIndex_ = 0;
    std::int64_t prevCount_ = 0;
    Presence prevState_ = Presence::Unknown;
    // Samples from the previous poll's newest scan back to the last scan it
    // saw covered (special capture takes a scan shortly after an exit as covered).
    int coveredLag_ = 0;

    // The poll in progress: its newest scan and count, and the step being
    // searched, which ends at newest_.
    std::span<const std::uint16_t> ring_;
    int ringSize_ = 0;
    int targetIndex_ = 0;
    std::int64_t targetCount_ = 0;
    int newest_ = 0;
    std::int64_t count_ = 0;
    int fresh_ = 0;  // samples of the step
};

}  // namespace qv
