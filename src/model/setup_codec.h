#pragma once
// The set-up file layout: the 812-byte layout written today and every older
// layout the reader accepts, told apart by the file's length and version.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/setup_file.h"
#include "platform/binio.h"

namespace qv {

inline constexpr std::int16_t kSetupVersion = 237;
inline constexpr std::size_t kSetupFileSize = 812;
inline constexpr std::size_t kOldestSetupFileSize = 44;

// What the reader made of a file.
struct SetupReadReport {
    // Not empty: the file was refused and the set-up is unchanged.
    std::string error;
    // Values out of range that were clamped, and other things worth telling.
    std::vector<std::string> notes;
    // The 44-byte layout, whose default gain files the caller writes again.
    bool oldestLayout = false;
    explicit operator bool() const { return error.empty(); }
};

// ZoneFrom and ZoneTo from ZoneOffset and ZoneWidth.
void DeriveZones(GaugePosition& position);

// Reads a set-up file's bytes over `setup`; marker slots beyond the file's
// MarkerCount keep what `setup` held. A file shorter than its layout
// needs is refused. A MarkerCount above 16 (or below 0) is clamped to 16
// (or 0), and an old combined code outside 0..3 is taken as code 0; each is
// reported in the notes. `siteProfile` 3 gives 44-byte files the old code 1.
SetupReadReport DecodeSetup(std::span<const std::uint8_t> bytes, int siteProfile, SetupFile& setup);

// The layout written today, version 237, all 16 marker slots as held.
Bytes EncodeSetup(const SetupFile& setup);

// The default set-up, zones derived.
SetupFile DefaultSetup();

}  // namespace qv
