#pragma once
// The typed boxes of the set-up editor, one row each: the control, the
// set-up field it shows (by its name in the set-up's field tables), and the
// range the framework checks when the value is taken. `qvn-cli setup set`
// takes its values through the same rows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/setup_file.h"

namespace qv {

enum class SetupBoxKind { Integer, Number, Text };

struct SetupBox {
    int control = 0;
    std::string_view key;  // the field's name
    int position = -1;     // 0 or 1 for a gauge position's box, −1 for the set-up's own
    SetupBoxKind kind = SetupBoxKind::Integer;
    double min = 0, max = 0;   // Integer, Number
    std::size_t maxChars = 0;  // Text
};

// The control numbers of a gauge position's boxes.
struct PositionBoxControls {
    int name, offset, forwardStart, forwardEnd, domingStart, domingEnd, returnStart, returnEnd;
};
inline constexpr PositionBoxControls kPositionBoxControls[2] = {
    {1116, 1027, 1028, 1029, 1031, 1032, 1033, 1034},
    {1117, 1044, 1046, 1048, 1051, 1053, 1055, 1057},
};

std::span<const SetupBox> SetupBoxes();
// The row of a control; nullptr for another control.
const SetupBox* FindSetupBox(int control);
// The row of a field name, e.g. ("BeforeDomerAngle", −1) or ("ForwardStart", 0).
const SetupBox* FindSetupBox(std::string_view key, int position);

// The text a box shows for the set-up's value.
std::string SetupBoxText(const SetupFile& setup, const SetupBox& box);
// The framework's message when `text` cannot be taken into the box's field.
std::optional<std::string> CheckSetupBox(const SetupBox& box, std::string_view text);
// Stores a text that CheckSetupBox took.
void StoreSetupBox(SetupFile& setup, const SetupBox& box, std::string_view text);

// The offset box while it is typed in: a whole number with an optional
// leading minus from −100 to 100 at its value, any other text 0.
int ZoneOffsetOfText(std::string_view text);

}  // namespace qv
