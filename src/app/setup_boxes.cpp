/*
 * Holds the table of typed boxes, built at compile time, and the steps that work on one row: find
 * it, show its value, check a text, store it. StoreSetupBox does not repeat the range check, so
 * CheckSetupBox has to accept the text first. The row order matters beyond lookup, because
 * SetupScreen keeps its typed texts in a vector with the same order.
 */
#include "app/setup_boxes.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/setup_field_text.h"
#include "platform/text_encoding.h"
#include "platform/typed_values.h"

namespace qv {

namespace {

constexpr std::size_t kPositionNameChars = 20;

// The bounds are doubles so that one row type serves whole and fractional numbers; CheckSetupBox
// casts them back for whole ones.
constexpr SetupBox Angle(int control, std::string_view key, int position, double min, double max) {
    return {control, key, position, SetupBoxKind::Integer, min, max, 0};
}

constexpr SetupBox Name(int control, int position) {
    return {control, "Name", position, SetupBoxKind::Text, 0, 0, kPositionNameChars};
}

// Three rows for the set-up itself and eight for each of two positions: 19.
constexpr std::size_t kBoxCount = 3 + 2 * 8;

// In the order the screen takes them: the set-up's own, then each position's.
constexpr std::array<SetupBox, kBoxCount> MakeBoxes() {
    std::array<SetupBox, kBoxCount> boxes = {
        Angle(1035, "BeforeDomerAngle", -1, 100, 300),
        Angle(1036, "InDomerAngle", -1, 100, 300),
        SetupBox{1119, "CompensationFactor", -1, SetupBoxKind::Number, 1.0, 2.0, 0},
    };
    // Continues after the three rows above; eight rows a turn take n from 3 to 11 and then to 19,
    // which is kBoxCount. A new row needs the count raised as well, or the constant evaluation
    // fails to compile.
    std::size_t n = 3;
    for (int p = 0; p < 2; ++p) {
        const PositionBoxControls& c = kPositionBoxControls[p];
        boxes[n++] = Name(c.name, p);
        boxes[n++] = Angle(c.offset, "ZoneOffset", p, -100, 100);
        boxes[n++] = Angle(c.forwardStart, "ForwardStart", p, 0, 360);
        boxes[n++] = Angle(c.forwardEnd, "ForwardEnd", p, 0, 360);
        boxes[n++] = Angle(c.domingStart, "DomingStart", p, 0, 360);
        boxes[n++] = Angle(c.domingEnd, "DomingEnd", p, 0, 360);
        boxes[n++] = Angle(c.returnStart, "ReturnStart", p, 0, 360);
        boxes[n++] = Angle(c.returnEnd, "ReturnEnd", p, 0, 360);
    }
    return boxes;
}

constexpr std::array<SetupBox, kBoxCount> kBoxes = MakeBoxes();

}  // namespace

std::span<const SetupBox> SetupBoxes() {
    return kBoxes;
}

// The pointer leads into the static table, so it stays valid and callers can subtract
// SetupBoxes().data() from it to get the row index.
const SetupBox* FindSetupBox(int control) {
    const auto it = std::find_if(std::begin(kBoxes), std::end(kBoxes),
                                 [control](const SetupBox& b) { return b.control == control; });
    return it == std::end(kBoxes) ? nullptr : &*it;
}

// Both parts must match, since ForwardStart has a row for each position and none for −1.
const SetupBox* FindSetupBox(std::string_view key, int position) {
    const auto it = std::find_if(std::begin(kBoxes), std::end(kBoxes), [&](const SetupBox& b) {
        return b.key == key && b.position == position;
    });
    return it == std::end(kBoxes) ? nullptr : &*it;
}

std::string SetupBoxText(const SetupFile& setup, const SetupBox& box) {
    const std::string text = SetupFieldText(setup, box.key, box.position).value_or("");
    return box.kind == SetupBoxKind::Text ? StoredTextToUtf8(text) : text;
}

std::optional<std::string> CheckSetupBox(const SetupBox& box, std::string_view text) {
    switch (box.kind) {
        case SetupBoxKind::Integer:
            return CheckTypedInteger(text, static_cast<long>(box.min), static_cast<long>(box.max));
        case SetupBoxKind::Number:
            return CheckTypedNumber(text, box.min, box.max);
        case SetupBoxKind::Text:
            // Measured after conversion, because the limit applies to the stored form and not to
            // the UTF-8 bytes.
            if (Utf8ToStoredText(text).size() > box.maxChars)
                return TextLengthMessage(box.maxChars);
            return std::nullopt;
    }
    return std::nullopt;
}

void StoreSetupBox(SetupFile& setup, const SetupBox& box, std::string_view text) {
    if (box.kind != SetupBoxKind::Text) {
        StoreSetupFieldText(setup, box.key, box.position, text);
        return;
    }
    // A text is stored with regard to the one it replaces, so the old value is read before it is
    // overwritten.
    const std::string stored = SetupFieldText(setup, box.key, box.position).value_or("");
    StoreSetupFieldText(setup, box.key, box.position,
                        StoredTextAfterEdit(stored, text, box.maxChars));
}

int ZoneOffsetOfText(std::string_view text) {
    const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    // Six digits at most keep std::stoi from overflowing. Only one minus was cut, so "--5", "+5"
    // and a lone "-" end here as 0.
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return 0;
    const int magnitude = std::stoi(std::string(digits));
    // Out of range gives 0 and not the nearest limit: "-101" is 0, "-100" is −100.
    if (magnitude > 100) return 0;
    return text.front() == '-' ? -magnitude : magnitude;
}

}  // namespace qv
