#include "app/marker_list.h"

#include <algorithm>

#include "platform/binio.h"

namespace qv {

void InsertMarker(MarkerList& list, Marker marker) {
    for (auto it = list.begin(); it != list.end(); ++it) {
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
                        TextOf(setup.Markers[static_cast<std::size_t>(i)].Text)});
    return list;
}

void StoreMarkers(SetupFile& setup, const MarkerList& list) {
    const std::size_t count = std::min<std::size_t>(list.size(), kMaxMarkers);
    for (std::size_t i = 0; i < count; ++i) {
        setup.Markers[i].Angle = static_cast<std::int16_t>(list[i].angle);
        SetText(setup.Markers[i].Text, list[i].text);
    }
    setup.MarkerCount = static_cast<std::int16_t>(count);
}

}  // namespace qv
