// Names and paths that come from outside: a data file's title (the Load
// screen's row, the additional info derived from it), a folder path stored
// in a settings file, and a name the user types. Any text is handled without
// fault; a stored path that is not absolute stays below the root and writes
// back to itself; an accepted typed name is one plain file name.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "database/load_list.h"
#include "database/save_name.h"
#include "platform/paths.h"
#include "record/additional_info.h"

namespace {

namespace fs = std::filesystem;

void StoredPath(std::string_view text) {
    const qv::Paths paths(fs::path("/qv-root"));
    const fs::path native = paths.FromStored(text);
    if (!text.empty() && text.front() == '/') return;  // taken as it stands
    const fs::path below = native.lexically_relative(paths.Root());
    if (below.empty() || *below.begin() == "..") __builtin_trap();
    if (paths.FromStored(paths.ToStored(native)) != native) __builtin_trap();
}

void TypedName(std::string_view name) {
    if (qv::CheckTypedName(name)) return;
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    qv::LoadRowOf(text, 1'700'000'000);
    qv::LoadRowOf(text, 0);
    qv::LoadDate(text);
    qv::DeriveAdditionalInfo(text);
    qv::DashedDate(text);
    std::string info(text);
    qv::RemoveForbiddenCharacters(info);
    if (info.find_first_of(qv::kForbiddenInfoCharacters) != std::string::npos) __builtin_trap();
    StoredPath(text);
    TypedName(text);
    return 0;
}
