#include "app/setup_boxes.h"

#include <algorithm>
#include <string>

#include "app/setup_field_text.h"
#include "platform/typed_values.h"

namespace qv {

namespace {

constexpr std::size_t kPositionNameChars = 20;

constexpr SetupBox Angle(int control, std::string_view key, int position, double min, double max) {
    return {control, key, position, SetupBoxKind::Integer, min, max, 0};
}

constexpr SetupBox Name(int control, int position) {
    return {control, "Name", position, SetupBoxKind::Text, 0, 0, kPositionNameChars};
}

// In the order the screen takes them.
constexpr SetupBox kBoxes[] = {
    Angle(1035, "BeforeDomerAngle", -1, 100, 300),
    Angle(1036, "InDomerAngle", -1, 100, 300),
    {1119, "CompensationFactor", -1, SetupBoxKind::Number, 1.0, 2.0, 0},
    Name(1116, 0),
    Angle(1027, "ZoneOffset", 0, -100, 100),
    Angle(1028, "ForwardStart", 0, 0, 360),
    Angle(1029, "ForwardEnd", 0, 0, 360),
    Angle(1031, "DomingStart", 0, 0, 360),
    Angle(1032, "DomingEnd", 0, 0, 360),
    Angle(1033, "ReturnStart", 0, 0, 360),
    Angle(1034, "ReturnEnd", 0, 0, 360),
    Name(1117, 1),
    Angle(1044, "ZoneOffset", 1, -100, 100),
    Angle(1046, "ForwardStart", 1, 0, 360),
    Angle(1048, "ForwardEnd", 1, 0, 360),
    Angle(1051, "DomingStart", 1, 0, 360),
    Angle(1053, "DomingEnd", 1, 0, 360),
    Angle(1055, "ReturnStart", 1, 0, 360),
    Angle(1057, "ReturnEnd", 1, 0, 360),
};

}  // namespace

std::span<const SetupBox> SetupBoxes() {
    return kBoxes;
}

const SetupBox* FindSetupBox(int control) {
    const auto it = std::find_if(std::begin(kBoxes), std::end(kBoxes),
                                 [control](const SetupBox& b) { return b.control == control; });
    return it == std::end(kBoxes) ? nullptr : &*it;
}

const SetupBox* FindSetupBox(std::string_view key, int position) {
    const auto it = std::find_if(std::begin(kBoxes), std::end(kBoxes), [&](const SetupBox& b) {
        return b.key == key && b.position == position;
    });
    return it == std::end(kBoxes) ? nullptr : &*it;
}

std::string SetupBoxText(const SetupFile& setup, const SetupBox& box) {
    return SetupFieldText(setup, box.key, box.position).value_or("");
}

std::optional<std::string> CheckSetupBox(const SetupBox& box, std::string_view text) {
    switch (box.kind) {
        case SetupBoxKind::Integer:
            return CheckTypedInteger(text, static_cast<long>(box.min), static_cast<long>(box.max));
        case SetupBoxKind::Number:
            return CheckTypedNumber(text, box.min, box.max);
        case SetupBoxKind::Text:
            if (text.size() > box.maxChars) return TextLengthMessage(box.maxChars);
            return std::nullopt;
    }
    return std::nullopt;
}

void StoreSetupBox(SetupFile& setup, const SetupBox& box, std::string_view text) {
    StoreSetupFieldText(setup, box.key, box.position, text);
}

int ZoneOffsetOfText(std::string_view text) {
    const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return 0;
    const int magnitude = std::stoi(std::string(digits));
    if (magnitude > 100) return 0;
    return text.front() == '-' ? -magnitude : magnitude;
}

}  // namespace qv
