#pragma once
// The drawing of a static measurement file: on the viewer's window and on
// the printed page (a logical page of 607 × 683 units). Both draw the target
// with every point in its gauge position's colour, the bodymaker's sides and
// the table of the points.

#include <filesystem>
#include <string>

#include "platform/dc.h"
#include "static/static_file.h"
#include "static/static_screen_layout.h"

namespace qv {

inline constexpr Color kStaticPositionColors[kStaticPositions] = {
    Rgb(255, 127, 0), Rgb(255, 0, 0), Rgb(200, 0, 255),
    Rgb(0, 0, 255),   Rgb(0, 0, 100), Rgb(0, 150, 30)};

inline constexpr const char* kStaticPageTitle = "QUORVANE - Static Alignment";

struct StaticViewData {
    StaticFile file;
    std::filesystem::path folder;  // where the file lies
    std::string bodymaker, line, plant, dateText;
    bool metric = false;
    float alarmLimit = 1.0f;  // AlarmStaticToolpack
};

// "BM3, Line 1, Plant A": the line and the plant where they are real levels.
std::string StaticPlaceText(const StaticViewData& data);

// The viewer window's client area of width × height.
void DrawStaticViewer(Dc& dc, const StaticViewData& data, const StaticScreenLayout& layout);

// The printed page in its logical units.
void DrawStaticPage(Dc& dc, const StaticViewData& data);

// The printed page on a page of pageWidth × pageHeight device units: the
// logical page mapped isotropically onto 91 % of it, from 1/16 of its width
// and 1/12 of its height.
void PrintStaticPage(Dc& page, int pageWidth, int pageHeight, const StaticViewData& data);

}  // namespace qv
