#pragma once
// A list of markers as the markers screen edits it: at most 16, in ascending
// order of angle, never two at the same angle.

#include <string>
#include <string_view>
#include <vector>

#include "model/setup_file.h"

namespace qv {

inline constexpr std::size_t kMarkerTextChars = 31;

struct Marker {
    int angle = 0;
    std::string text;

    bool operator==(const Marker&) const = default;
};

using MarkerList = std::vector<Marker>;

// Inserts before the first marker of a greater angle, replaces the text of a
// marker at the same angle, or appends. The caller keeps the list within 16.
void InsertMarker(MarkerList& list, Marker marker);
// Removes the marker at `index` and inserts `edited`; an angle equal to
// another marker's replaces that marker's text, so the list shrinks by one.
void EditMarker(MarkerList& list, std::size_t index, Marker edited);
void DeleteMarker(MarkerList& list, std::size_t index);

// The set-up's first MarkerCount markers (MarkerCount taken within 0..16).
MarkerList MarkersOf(const SetupFile& setup);
// Stores the list as the set-up's MarkerCount and first slots; the slots
// beyond keep what they held.
void StoreMarkers(SetupFile& setup, const MarkerList& list);

}  // namespace qv
