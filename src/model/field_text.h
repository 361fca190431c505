#pragma once
// The text of a NUL-terminated fixed-width field of a stored struct.

#include <array>
#include <string>

namespace qv {

// A NUL-terminated fixed-width text field.
template <std::size_t N>
std::string FieldText(const std::array<char, N>& field) {
    std::size_t n = 0;
    while (n < N && field[n] != '\0') ++n;
    return std::string(field.data(), n);
}

}  // namespace qv
