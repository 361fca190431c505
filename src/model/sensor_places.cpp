#include "model/sensor_places.h"

#include <algorithm>

namespace qv {

namespace {

// Sensor numbers at the top, left, bottom and right of each orientation.
constexpr int kPlaces[4][4] = {{1, 2, 3, 4}, {1, 4, 3, 2}, {4, 1, 2, 3}, {2, 1, 4, 3}};

}  // namespace

int SensorAt(int orientation, int place) {
    return kPlaces[std::clamp(orientation, 0, 3)][std::clamp(place, 0, 3)];
}

}  // namespace qv
