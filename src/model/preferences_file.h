#pragma once
// "preferences.ini": 4 bytes, CalibrationNoticeSeen as int32.

#include <cstdint>
#include <span>

#include "model/settings.h"
#include "platform/binio.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace qv {

// A file shorter than 4 bytes gives 0.
std::int32_t DecodePreferences(std::span<const std::uint8_t> bytes);
Bytes EncodePreferences(const Settings& settings);

fs::path PreferencesFilePath(const Paths& paths);

// A missing file gives 0.
void LoadPreferences(const Paths& paths, Settings& settings);
FileResult SavePreferences(const Paths& paths, const Settings& settings);

}  // namespace qv
