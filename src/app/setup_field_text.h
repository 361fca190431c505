#pragma once
// A set-up field as a box shows it and takes it, found by its name in the
// set-up's field tables: the set-up's own fields (position −1) or those of
// gauge position 0 or 1.

#include <optional>
#include <string>
#include <string_view>

#include "model/setup_file.h"

namespace qv {

// Nothing for a name the tables lack or a field that is not one value
// (the positions, the markers).
std::optional<std::string> SetupFieldText(const SetupFile& setup, std::string_view name,
                                          int position);
// Stores a text already checked for the field; false as above.
bool StoreSetupFieldText(SetupFile& setup, std::string_view name, int position,
                         std::string_view text);

}  // namespace qv
