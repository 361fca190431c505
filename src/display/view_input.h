#pragma once
// The document as the main view's drawing sees it: the two records and the
// view state that chooses what is drawn.

#include <array>
#include <string>

#include "record/measurement_record.h"

namespace qv {
class CQuorvDoc;
}

namespace qv {

struct ViewInput {
    std::array<const MeasurementRecord*, 2> records{nullptr, nullptr};
    int activeSide = 0;
    int viewOption = 0;  // 0 first 5, 1 last 5, 2 first and last 5 strokes
    bool splitScreen = false;
    int splitPart = 0;  // 0 forward, 1 return, 2 doming
    bool nothingLoaded = true;
    bool notSavedYet = false;
    std::array<std::string, 2> fileTitle;
    std::array<std::string, 2> additionalInfo;
};

// The document's records and view state, as the view draws them.
ViewInput ViewInputOf(const CQuorvDoc& doc);

}  // namespace qv
