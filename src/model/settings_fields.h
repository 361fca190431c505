#pragma once
// The named field tables of the settings: one row per field of "units.ini",
// in file order. The codec, the JSON dump, the tests' comparisons and the
// Options rows all go through them, so a new field is one row here (and its
// member in Settings).

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "model/field_table.h"
#include "model/settings.h"

namespace qv {

struct SettingsField {
    const char* name;  // the field's name in the file's layout, the dump and the editor
    // 4-byte integer, 4-byte float, or a text with its 4-byte length (NUL counted).
    std::variant<std::int32_t Settings::*, float Settings::*, std::string Settings::*> member;
};

std::span<const SettingsField> UnitsFields();

}  // namespace qv
