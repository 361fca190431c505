#include "dynamic/usb_stroke_search.h"

#include <algorithm>

#include "acquisition/usb_acquisition.h"

namespace qv {

namespace {

// An edge this close to a ring length old may have been overwritten by the
// time its stroke is read: on the board's ring, older than 14001 samples.
constexpr std::int64_t kOverwriteMargin = kUsbRingSamples - 14001;
// What a prompt poll brings: 5 ms of the fast scan.
constexpr int kPromptPollSamples = 100;
// How far before the previous poll's newest scan a walk may look: the special
// capture's reach back for an exit and its 400-sample check of an entry.
constexpr int kLookBack = 800;

}  // namespace

int UsbStrokeSearch::Mod(int i) const {
    i %= ringSize_;
    return i < 0 ? i + ringSize_ : i;
}

std::int64_t UsbStrokeSearch::MaxEdgeAge() const {
    return ringSize_ - kOverwriteMargin;
}

void UsbStrokeSearch::Reset() {
    ClearEdges();
    prevIndex_ = targetIndex_ = 0;
    prevCount_ = 0;
    coveredLag_ = 0;
    prevState_ = Presence::Unknown;
}

void UsbStrokeSearch::ClearEdges() {
    latestExit_ = latestEntry_ = olderExit_ = olderEntry_ = Edge{};
}

bool UsbStrokeSearch::CoveredAt(int offset) const {
    const auto i = static_cast<std::size_t>(Mod(newest_ - offset));
    return IsCovered(ring_[i], ring_[i + 1], RawFormat::Usb, thresholds_);
}

// Special capture takes an uncovered scan as an entry only when the 400
// samples before it are uncovered too.
bool UsbStrokeSearch::ConfirmedUncovered(int offset) const {
    if (CoveredAt(offset)) return false;
    if (!special_) return true;
    for (int back = 100; back <= 400; back += 100)
        if (CoveredAt(offset + back)) return false;
    return true;
}

UsbStrokeSearch::Edge UsbStrokeSearch::EdgeAt(int offset) const {
    return Edge{Mod(newest_ - offset), count_ - offset, true, true};
}

std::optional<int> UsbStrokeSearch::FindCovered(int from, int step, int limit) const {
    for (int o = from + step; o < limit; o += step)
        if (CoveredAt(o)) return o;
    return std::nullopt;
}

std::optional<int> UsbStrokeSearch::FindEntry(int from, int limit) const {
    const int step = special_ ? 200 : 400;
    for (int o = from + step; o < limit; o += step)
        if (ConfirmedUncovered(o)) return o;
    return std::nullopt;
}

// The walk back from the newest scan through the fresh samples. Edges found
// inside the fresh samples come first; where the search runs out, an edge at
// the previous poll's newest scan follows from the previous state.
void UsbStrokeSearch::Walk(bool covered) {
    const int fresh = fresh_;
    int at = 0;
    bool exitFound = false;
    if (!covered) {
        // Special capture: the last covered scan may lie before the previous
        // poll, since the newest was treated as covered until 400 samples passed.
        const bool reachBack = special_ && prevState_ == Presence::Covered;
        if (auto o = FindCovered(0, special_ ? 100 : 400, reachBack ? fresh + 400 : fresh)) {
            at = *o;
            exitFound = true;
        } else if (prevState_ == Presence::Covered && !special_) {
            at = fresh;
            exitFound = true;
        } else {
            return;
        }
        latestExit_ = EdgeAt(at);
    }

    std::optional<Edge> entry;
    if (auto o = FindEntry(at, fresh)) {
        at = *o;
        entry = EdgeAt(at);
    } else if (at < fresh && prevState_ == Presence::Uncovered) {
        at = fresh;
        entry = EdgeAt(at);
    } else if (prevState_ == Presence::Unknown && at < fresh && !CoveredAt(newest_)) {
        // First poll of the scan with ring scan 0 uncovered: the entry lies
        // somewhere after index 0.
        at = fresh;
        entry = Edge{0, 0, true, true};
    }
    if (!entry) {
        if (exitFound && !latestEntry_.valid) {
            olderExit_ = latestExit_;
            latestExit_ = Edge{};
        }
        return;
    }
    if (covered && latestEntry_.valid) olderEntry_ = latestEntry_;
    latestEntry_ = *entry;
    if (at >= fresh) return;

    if (auto o = FindCovered(at, 400, fresh)) {
        at = *o;
    } else if (prevState_ == Presence::Covered) {
        // At the last scan the previous poll saw covered: with special capture
        // its newest scan may only have been taken as covered, the exit having
        // passed shortly before it.
        at = fresh + coveredLag_;
    } else {
        return;
    }
    olderExit_ = EdgeAt(at);
    if (!covered || at >= fresh) return;
    if (auto o = FindEntry(at, fresh)) {
        olderEntry_ = EdgeAt(*o);
    } else if (prevState_ == Presence::Uncovered) {
        olderEntry_ = EdgeAt(fresh);
    }
}

// Moves an edge to the exact scan: forward in steps of 40 (up to 400, never
// past the newest scan) until the state changes, then back in steps of 4 to
// the last scan with the earlier state.
bool UsbStrokeSearch::Refine(Edge& edge, bool coveredBefore) const {
    if (!edge.needsRefinement) return true;
    const int reach = Mod(newest_ - edge.index);
    auto coveredAfter = [&](int d) { return CoveredAt(reach - d); };
    if (coveredAfter(0) != coveredBefore) return false;
    int d = 0;
    bool changed = false;
    for (int step = 40; step <= 400; step += 40) {
        d = std::min(step, reach);
        if (coveredAfter(d) != coveredBefore) {
            changed = true;
            break;
        }
        if (d == reach) break;
    }
    if (!changed) return false;
    while (d > 0 && coveredAfter(d) != coveredBefore) d -= 4;
    edge.index = Mod(edge.index + d);
    edge.count += d;
    edge.needsRefinement = false;
    return true;
}

std::optional<UsbStroke> UsbStrokeSearch::Complete() {
    const bool latest = latestExit_.valid && latestEntry_.valid;
    const bool older = !latest && latestEntry_.valid && olderExit_.valid && olderEntry_.valid;
    if (!latest && !older) return std::nullopt;
    Edge& entry = latest ? latestEntry_ : olderEntry_;
    Edge& exit = latest ? latestExit_ : olderExit_;
    bool ok =
        targetCount_ - entry.count <= MaxEdgeAge() && Refine(entry, false) && Refine(exit, true);
    UsbStroke s;
    s.fromLatest = latest;
    if (ok && latest && olderExit_.valid) {
        ok = Refine(olderExit_, true);
        s.period = static_cast<int>(latestExit_.count - olderExit_.count);
        s.periodKnown = true;
    } else if (ok && latestEntry_.valid && olderEntry_.valid) {
        ok = Refine(latestEntry_, false) && Refine(olderEntry_, false);
        s.period = static_cast<int>(latestEntry_.count - olderEntry_.count);
        s.periodKnown = true;
    }
    if (!ok) {
        ClearEdges();
        return std::nullopt;
    }
    s.entry = entry.index;
    s.exit = exit.index;
    s.zoneLength = Mod(exit.index - entry.index);
    return s;
}

// The presence at the newest scan; special capture takes it as covered when
// a covered scan lies less than 400 samples before it (`lag` back).
UsbStrokeSearch::Presence UsbStrokeSearch::NewestPresence(int& lag) const {
    lag = 0;
    if (CoveredAt(0)) return Presence::Covered;
    if (special_)
        for (int back = 100; back < 400; back += 100)
            if (CoveredAt(back)) {
                lag = back;
                return Presence::Covered;
            }
    return Presence::Uncovered;
}

std::optional<UsbStroke> UsbStrokeSearch::Poll(std::span<const std::uint16_t> ring,
                                               const UsbScanStatus& status,
                                               std::int64_t intactFrom) {
    if (ring.size() < 4) return std::nullopt;
    ring_ = ring;
    ringSize_ = static_cast<int>(ring.size());
    targetIndex_ = NewestScanIndex(status.curIndex, ringSize_);
    targetCount_ = status.curCount;
    if (prevState_ == Presence::Unknown) {
        prevCount_ = targetCount_ - Mod(targetIndex_ - prevIndex_);
    } else {
        const std::int64_t oldest = std::max(intactFrom, targetCount_ - ringSize_);
        if (prevCount_ < oldest) SkipTo(oldest + kLookBack);
    }
    while (Behind()) {
        if (auto stroke = Step(std::min(kPromptPollSamples, Mod(targetIndex_ - prevIndex_))))
            return stroke;
    }
    return std::nullopt;
}

// One step through the poll's samples, searched as a poll that came then.
std::optional<UsbStroke> UsbStrokeSearch::Step(int fresh) {
    newest_ = Mod(prevIndex_ + fresh);
    count_ = targetCount_ - Mod(targetIndex_ - newest_);
    fresh_ = fresh;
    int lag = 0;
    const Presence now = NewestPresence(lag);
    Walk(now == Presence::Covered);
    prevIndex_ = newest_;
    prevCount_ = count_;
    coveredLag_ = lag;
    prevState_ = now;
    return Complete();
}

// The samples since the previous poll run back past what the ring still
// holds: the edges known are of no use, and the search starts again at
// `count` with the presence found there.
void UsbStrokeSearch::SkipTo(std::int64_t count) {
    ClearEdges();
    const auto back =
        static_cast<int>(std::clamp<std::int64_t>(targetCount_ - count, 0, ringSize_ - 4)) / 4 * 4;
    prevIndex_ = newest_ = Mod(targetIndex_ - back);
    prevCount_ = count_ = targetCount_ - back;
    prevState_ = NewestPresence(coveredLag_);
}

void UsbStrokeSearch::StrokeTaken(const UsbStroke& stroke, std::int32_t curCount) {
    if (stroke.fromLatest) {
        olderExit_ = latestExit_;
        latestExit_ = latestEntry_ = olderEntry_ = Edge{};
        return;
    }
    const bool fresh = curCount - olderEntry_.count < MaxEdgeAge();
    olderEntry_ = Edge{};
    if (!fresh) ClearEdges();
}

}  // namespace qv
