// Placing the three windows from the signal of one stroke, on a hand-made
// PC card block: the sleeve at 2 V from the entry, the ram at 4.3 V in the
// middle, the sleeve again to the exit.

#include <gtest/gtest.h>

#include <vector>

#include "dynamic/stroke_windows.h"

namespace qv {
namespace {

constexpr int kEntry = 400;
constexpr int kZone = 2400;

// `ramFrom` samples after the entry the ram takes over, until as far before the exit.
std::vector<std::uint16_t> Block(int ramFrom) {
    std::vector<std::uint16_t> block(8192);
    for (int i = 0; i < 8192; ++i) {
        const int t = (i - i % 4) - kEntry;
        double v = 10.0;
        if (t >= 0 && t < kZone) v = (t >= ramFrom && t < kZone - ramFrom) ? 4.3 : 2.0;
        block[i] = static_cast<std::uint16_t>(static_cast<int>(v / 10 * 4095) | (i % 4) << 12);
    }
    return block;
}

struct Found {
    bool placed;
    CaptureState state;
    WindowPositions at{};
};

Found Place(int ramFrom, const SetupFile& setup = {}) {
    static std::vector<std::uint16_t> block;
    block = Block(ramFrom);
    Found f{false, {}, {}};
    f.state.DomingCaptured = true;
    f.placed = FindWindowsFromSignal(SignalView{block, RawFormat::PcCard}, Zone{kEntry, kZone},
                                     setup, f.state, f.at);
    return f;
}

TEST(WindowsFromSignal, StableRegionsWithTheirMargins) {
    const Found f = Place(600);
    ASSERT_TRUE(f.placed);
    // The sleeve is stable from the entry to 600 after it: margins of 600 / 6.
    EXPECT_EQ(f.at[kForwardStart], kEntry + 100);
    EXPECT_EQ(f.at[kForwardEnd], kEntry + 500);
    // The return region starts at the last ram scan, one scan before the sleeve.
    EXPECT_EQ(f.at[kReturnStart], kEntry + kZone - 604 + 100);
    EXPECT_EQ(f.at[kReturnEnd], kEntry + kZone - 100);
    EXPECT_FLOAT_EQ(f.state.Fractions[kForwardStart], 100.0f / kZone);
    // The ram is stable from 600 on (its region starts at the last sleeve
    // scan): the ratio of its start to the half zone.
    EXPECT_TRUE(f.state.DomingCaptured);
    EXPECT_FLOAT_EQ(f.state.PositionRatio, 2.0f * (1200 - 596) / kZone);
    EXPECT_EQ(f.at[kDomingStart], kEntry + 596 + 4 * (400 / 32));
    EXPECT_NEAR(f.state.Fractions[kDomingEnd], 1.0 - f.state.Fractions[kDomingStart], 0.01)
        << "mirrored";
    EXPECT_EQ(f.state.WindowLevels[kForwardStart], 819);
    EXPECT_EQ(f.state.WindowLevels[kDomingStart], 1760);
    EXPECT_FALSE(f.state.DomingOverrideUsed);
}

TEST(WindowsFromSignal, ImplausibleStrokesAreDropped) {
    EXPECT_FALSE(Place(1300).placed) << "sleeve stable beyond half the zone";
    EXPECT_FALSE(Place(80).placed) << "forward window under 64 samples";
}

TEST(WindowsFromSignal, NarrowRamRegionHasNoDomingUnlessOverridden) {
    const Found none = Place(1120);
    ASSERT_TRUE(none.placed);
    EXPECT_FALSE(none.state.DomingCaptured);

    SetupFile setup;
    setup.DomingOverride = 1;
    setup.Positions[1].ZoneFrom = 107;
    setup.Positions[1].ZoneTo = 253;
    const Found overridden = Place(1120, setup);
    ASSERT_TRUE(overridden.placed);
    EXPECT_TRUE(overridden.state.DomingCaptured);
    EXPECT_TRUE(overridden.state.DomingOverrideUsed);
    EXPECT_FLOAT_EQ(overridden.state.Fractions[kDomingStart], 56.0f / 146);
    EXPECT_EQ(overridden.at[kDomingStart], kEntry + WindowOffset(56.0f / 146, kZone));
}

}  // namespace
}  // namespace qv
