#pragma once
// "setupname.ini": 50 bytes, the current set-up's file name with ".stp",
// NUL-terminated and padded.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/binio.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace qv {

inline constexpr std::size_t kSetupNameFileSize = 50;

// The stored file name: the text before the first NUL of the (at most) 50
// bytes the file holds, at most 49 characters.
std::string DecodeSetupNameFile(std::span<const std::uint8_t> bytes);
// `setupName` is the name without ".stp".
Bytes EncodeSetupNameFile(std::string_view setupName);

// "Line 3.stp" gives "Line 3"; a name without the extension stays as it is.
std::string StripSetupExtension(std::string_view fileName);

fs::path SetupNameFilePath(const Paths& paths);

// The file name stored in "setupname.ini", or nothing when the file is missing.
std::optional<std::string> ReadSetupNameFile(const Paths& paths);
FileResult SaveSetupName(const Paths& paths, std::string_view setupName);

}  // namespace qv
