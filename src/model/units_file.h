#pragma once
// "units.ini": the settings written by Options. Older, shorter files are
// accepted: every whole field the file holds is taken, every field it lacks
// gets its default for a lacking field.

#include <cstdint>
#include <span>

#include "model/settings.h"
#include "platform/binio.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace qv {

// Gives every "units.ini" setting its default for a missing file.
void SetUnitsDefaults(Settings& settings);

// Reads the "units.ini" settings from a file's bytes. A DataFolder that the
// file cuts short (or an empty one) keeps its default, and the fields after
// it count as lacking.
void DecodeUnits(std::span<const std::uint8_t> bytes, Settings& settings);

// The complete layout: 56 bytes plus the DataFolder with its NUL.
Bytes EncodeUnits(const Settings& settings);

fs::path UnitsFilePath(const Paths& paths);

// A missing file gives every setting its default for a missing file.
void LoadUnits(const Paths& paths, Settings& settings);

// Creates the root folder when missing and replaces "units.ini" atomically.
FileResult SaveUnits(const Paths& paths, const Settings& settings);

}  // namespace qv
