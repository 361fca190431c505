#pragma once
// The manual page of qvn-cli, written from the same command table that
// "qvn-cli help" lists, so the two cannot drift apart.

#include <ostream>
#include <vector>

#include "cli/commands.h"

namespace qv::cli {

// Writes the page in roff (man macros).
void WriteManPage(std::ostream& out, const std::vector<Command>& commands);

}  // namespace qv::cli
