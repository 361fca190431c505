/*
 * Checks that no field listed in the set-up's field tables is lost or swapped between EncodeSetup
 * and DecodeSetup. A visitor fills a SetupFile through the tables with numbered values, the test
 * then overwrites the few that the layout settles itself, and a second walk compares what was
 * decoded with what was encoded. Both walks descend into gauge positions and markers through those
 * types' own tables, so a new entry of a type handled here is covered without a change to the
 * test.
 */
#include "model/setup_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "model/setup_codec.h"

namespace qv {
namespace {

// Gives every field of `s` its own value, so a field the codec skips or mixes
// up with another reads back different.
struct Distinct {
    int next = 1;

    template <typename T>
    void operator()(const char*, T& value) {
        const int n = next++;
        if constexpr (std::is_same_v<T, std::array<GaugePosition, 2>>) {
            for (GaugePosition& p : value) VisitFields(GaugePositionFields(), p, *this);
        } else if constexpr (std::is_same_v<T, std::array<SetupMarker, kMaxMarkers>>) {
            for (SetupMarker& m : value) VisitFields(SetupMarkerFields(), m, *this);
        } else if constexpr (std::is_same_v<T, float>) {
            // Quarters are exact in binary (n = 3 gives 0.75), so the later comparison can ask for
            // plain equality.
            value = 0.25f * static_cast<float>(n);
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            value = static_cast<std::uint8_t>(n % 2);
        } else if constexpr (std::is_same_v<T, std::int16_t>) {
            value = static_cast<std::int16_t>(200 + n);
        } else {
            SetText(value, "field " + std::to_string(n));
        }
    }
};

// Compares two set-ups field by field, naming the field that differs.
template <typename Fields, typename S>
void ExpectFieldsEqual(const Fields& fields, const S& a, const S& b, const std::string& where) {
    for (const auto& field : fields)
        std::visit(
            [&](auto member) {
                const auto& x = a.*member;
                const auto& y = b.*member;
                using T = std::decay_t<decltype(x)>;
                // Arrays recurse element by element, so a failure message carries the index, such
                // as "[1]." before the inner field's name.
                if constexpr (std::is_same_v<T, std::array<GaugePosition, 2>>) {
                    for (std::size_t i = 0; i < x.size(); ++i)
                        ExpectFieldsEqual(GaugePositionFields(), x[i], y[i],
                                          where + field.name + "[" + std::to_string(i) + "].");
                } else if constexpr (std::is_same_v<T, std::array<SetupMarker, kMaxMarkers>>) {
                    for (std::size_t i = 0; i < x.size(); ++i)
                        ExpectFieldsEqual(SetupMarkerFields(), x[i], y[i],
                                          where + field.name + "[" + std::to_string(i) + "].");
                } else {
                    EXPECT_EQ(x, y) << where << field.name;
                }
            },
            field.member);
}

TEST(SetupFieldsTest, EveryFieldOfTheTablesSurvivesTheCurrentLayout) {
    SetupFile s;
    VisitFields(SetupFields(), s, Distinct{});
    // What the layout fixes: the version written, the markers counted, the derived zones.
    s.Version = kSetupVersion;
    // The visitor filled the whole marker array, so the count has to cover it.
    s.MarkerCount = kMaxMarkers;
    for (GaugePosition& p : s.Positions) DeriveZones(p);

    SetupFile read;
    ASSERT_TRUE(DecodeSetup(EncodeSetup(s), 0, read));
    ExpectFieldsEqual(SetupFields(), read, s, "");
    EXPECT_EQ(read, s);
}

}  // namespace
}  // namespace qv
