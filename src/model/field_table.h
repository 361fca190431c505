#pragma once
// A named field table: rows of {name, member pointer} over one stored struct,
// the member pointer a std::variant of the member types the struct has.

#include <variant>

namespace qv {

// Calls f(name, value) for every row of `fields` in order, value a reference
// to the member of `s` (const when `s` is).
template <typename Fields, typename S, typename F>
void VisitFields(const Fields& fields, S& s, F&& f) {
    for (const auto& field : fields)
        std::visit([&](auto member) { f(field.name, s.*member); }, field.member);
}

}  // namespace qv
