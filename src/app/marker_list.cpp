/*
 * Keeps a marker list sorted by angle with one marker per angle, and moves it between a set-up's
 * fixed slots and the vector that is edited. Insertion alone does the ordering; an edit is a
 * deletion followed by an insertion, so it follows the same rule. Loading appends the slots in the
 * order they are stored.
 */
#include "app/marker_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/field_text.h"
#include "platform/binio.h"
#include "platform/text_encoding.h"

namespace qv {

void InsertMarker(MarkerList& list, Marker marker) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        // With 10 and 50 in the list, 30 stops at 50 and goes in before it. The return is needed
        // because the insertion invalidates the iterator.
        if (it->angle > marker.angle) {
            list.insert(it, std::move(marker));
            return;
        }
        if (it->angle == marker.angle) {
            it->text = std::move(marker.text);
            return;
        }
    }
    list.push_back(std::move(marker));
}

void EditMarker(MarkerList& list, std::size_t index, Marker edited) {
    DeleteMarker(list, index);
    InsertMarker(list, std::move(edited));
}

void DeleteMarker(MarkerList& list, std::size_t index) {
    if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

MarkerList MarkersOf(const SetupFile& setup) {
    const int count = std::clamp<int>(setup.MarkerCount, 0, kMaxMarkers);
    MarkerList list;
    for (int i = 0; i < count; ++i)
        list.push_back({setup.Markers[static_cast<std::size_t>(i)].Angle,
                        FieldText(setup.Markers[static_cast<std::size_t>(i)].Text)});
    return list;
}

void StoreMarkers(SetupFile& setup, const MarkerList& list) {
    // A text as shown before is stored as the bytes it came from.
    std::vector<std::string> before;
    // These must be read before the loop below overwrites the slots that hold them.
    for (int i = 0; i < std::clamp<int>(setup.MarkerCount, 0, kMaxMarkers); ++i)
        before.push_back(TextOf(setup.Markers[static_cast<std::size_t>(i)].Text));
    const auto storedFor = [&before](const std::string& shown) {
        // The search covers the old texts whatever their slot, so a marker that moved keeps its
        // bytes.
        const auto same = std::find_if(before.begin(), before.end(), [&](const std::string& b) {
            return StoredTextToUtf8(b) == shown;
        });
        return same != before.end() ? *same : StoredTextWithin(shown, kMarkerTextChars);
    };
    const std::size_t count = std::min<std::size_t>(list.size(), kMaxMarkers);
    for (std::size_t i = 0; i < count; ++i) {
        setup.Markers[i].Angle = static_cast<std::int16_t>(list[i].angle);
        SetText(setup.Markers[i].Text, storedFor(list[i].text));
    }
    setup.MarkerCount = static_cast<std::int16_t>(count);
}

}  // namespace qv
