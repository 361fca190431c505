#include "app/setup_boxes.h"

#include <algorithm>
#include <string>

#include "platform/binio.h"
#include "platform/typed_values.h"

namespace qv {

namespace {

constexpr std::size_t kPositionNameChars = 20;

constexpr SetupBox Short(int control, std::string_view key, std::int16_t SetupFile::*field,
                         double min, double max) {
    return {control, key, -1, SetupBoxKind::Integer, min, max, 0, field, nullptr, nullptr};
}

constexpr SetupBox Window(int control, std::string_view key, int position,
                          std::int16_t GaugePosition::*field, double min, double max) {
    return {control, key, position, SetupBoxKind::Integer, min, max, 0, nullptr, nullptr, field};
}

constexpr SetupBox Name(int control, int position) {
    return {control, "Name",  position, SetupBoxKind::Text, 0, 0, kPositionNameChars,
            nullptr, nullptr, nullptr};
}

// In the order the screen takes them.
constexpr SetupBox kBoxes[] = {
    Short(1035, "BeforeDomerAngle", &SetupFile::BeforeDomerAngle, 100, 300),
    Short(1036, "InDomerAngle", &SetupFile::InDomerAngle, 100, 300),
    {1119, "CompensationFactor", -1, SetupBoxKind::Number, 1.0, 2.0, 0, nullptr,
     &SetupFile::CompensationFactor, nullptr},
    Name(1116, 0),
    Window(1027, "ZoneOffset", 0, &GaugePosition::ZoneOffset, -100, 100),
    Window(1028, "ForwardStart", 0, &GaugePosition::ForwardStart, 0, 360),
    Window(1029, "ForwardEnd", 0, &GaugePosition::ForwardEnd, 0, 360),
    Window(1031, "DomingStart", 0, &GaugePosition::DomingStart, 0, 360),
    Window(1032, "DomingEnd", 0, &GaugePosition::DomingEnd, 0, 360),
    Window(1033, "ReturnStart", 0, &GaugePosition::ReturnStart, 0, 360),
    Window(1034, "ReturnEnd", 0, &GaugePosition::ReturnEnd, 0, 360),
    Name(1117, 1),
    Window(1044, "ZoneOffset", 1, &GaugePosition::ZoneOffset, -100, 100),
    Window(1046, "ForwardStart", 1, &GaugePosition::ForwardStart, 0, 360),
    Window(1048, "ForwardEnd", 1, &GaugePosition::ForwardEnd, 0, 360),
    Window(1051, "DomingStart", 1, &GaugePosition::DomingStart, 0, 360),
    Window(1053, "DomingEnd", 1, &GaugePosition::DomingEnd, 0, 360),
    Window(1055, "ReturnStart", 1, &GaugePosition::ReturnStart, 0, 360),
    Window(1057, "ReturnEnd", 1, &GaugePosition::ReturnEnd, 0, 360),
};

GaugePosition& PositionOf(SetupFile& setup, const SetupBox& box) {
    return setup.Positions[static_cast<std::size_t>(box.position)];
}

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
    if (box.setupShort) return std::to_string(setup.*box.setupShort);
    if (box.setupFloat) return FloatBoxText(setup.*box.setupFloat);
    const GaugePosition& p = setup.Positions[static_cast<std::size_t>(box.position)];
    if (box.positionShort) return std::to_string(p.*box.positionShort);
    return TextOf(p.Name);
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
    if (box.setupShort)
        setup.*box.setupShort = static_cast<std::int16_t>(ParseTypedInteger(text).value_or(0));
    else if (box.setupFloat)
        setup.*box.setupFloat = static_cast<float>(ParseTypedNumber(text).value_or(0));
    else if (box.positionShort)
        PositionOf(setup, box).*box.positionShort =
            static_cast<std::int16_t>(ParseTypedInteger(text).value_or(0));
    else
        SetText(PositionOf(setup, box).Name, text);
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
