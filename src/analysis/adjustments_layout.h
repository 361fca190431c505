#pragma once
// What the re-alignment screen (dialog 234) shows for a report outcome: the
// seven texts and where they stand, the pictures, the notes and the arrows.
// Pure geometry, so the screen, the printed page and the tests agree.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/report_outcome.h"
#include "platform/dc.h"

namespace qv {

struct AdjustmentInput {
    ReportOutcome outcome;
    std::int16_t bodymakerTypeShown = 0;
    // of the record of ActiveSide
    std::int16_t wearBarPosition = 0;
    std::int16_t makingCans = 0;
    int units = 1;                 // 1 imperial, 0 metric
    int toolpackAdjustMethod = 0;  // 0 "Same for both sides", 1 "Allow them to be different"
    bool xyMode = false;           // the "X and Y" screen
};

// The tool-pack pictures by their icon numbers.
enum class ToolpackPicture {
    None = 0,
    Plain = 235,
    WearBars1 = 237,
    WearBars0 = 238,
    WearBars2 = 239
};

// A read-only text box (or a static note) of the screen.
struct AdjustmentText {
    int id = 0;
    std::string text;
    Rect rect{};
    bool visible = false;
};

// A line with a filled head at one of its ends (`head` is `from` or `to`).
struct AdjustmentArrow {
    Point from, to, head;
    friend bool operator==(const AdjustmentArrow&, const AdjustmentArrow&) = default;
};

// Control numbers of the seven texts.
inline constexpr int kToolpackValueA = 1243, kToolpackValueB = 1244, kToolpackValueH = 1245;
inline constexpr int kDomeValueA = 1252, kDomeValueB = 1247;
inline constexpr int kToolpackLine = 1277, kDomeLine = 1278;

struct AdjustmentLayout {
    ToolpackPicture toolpackPicture = ToolpackPicture::None;
    bool domePicture = false;
    // ToolpackValueA, ToolpackValueB, ToolpackValueH, DomeValueA, DomeValueB
    std::array<AdjustmentText, 5> values;
    AdjustmentText toolpackLine, domeLine;
    std::optional<AdjustmentText> toolpackNote;  // at most one
    std::optional<AdjustmentText> domeWarning;
    std::vector<AdjustmentArrow> arrows;  // tool-pack arrows, then dome-station arrows
};

AdjustmentLayout LayoutAdjustments(const AdjustmentInput& in);

// The fixed parts of the screen.
inline constexpr Point kToolpackPictureAt{275, 162};  // 32 × 32
inline constexpr Point kDomePictureAt{275, 435};

}  // namespace qv
