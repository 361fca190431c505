#pragma once
// The text of a NUL-terminated fixed-width field of a stored struct.

#include <array>
#include <string>
#include <string_view>

#include "platform/text_encoding.h"

namespace qv {

// A NUL-terminated fixed-width text field, as UTF-8 for showing: the field
// may hold Windows-1252, as the original platform wrote it.
template <std::size_t N>
std::string FieldText(const std::array<char, N>& field) {
    std::size_t n = 0;
    while (n < N && field[n] != '\0') ++n;
    return StoredTextToUtf8(std::string_view(field.data(), n));
}

}  // namespace qv
