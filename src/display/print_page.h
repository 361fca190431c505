#pragma once
// The printed page: how each printout maps its layout onto the page, and the
// fonts, colours and titles in which it differs from the screen. The print
// preview, the printer, the PDF files and qvn-cli print all use these.

#include <array>
#include <string>
#include <vector>

#include "platform/dc.h"

namespace qv {

// An isotropic mapping: the logical window onto the device viewport with one
// scale for both axes.
struct PageMapping {
    Point windowOrigin;
    Size windowExtent;
    Point viewportOrigin;
    Size viewportExtent;
    // Device units per logical unit.
    double Scale() const;
    friend bool operator==(const PageMapping&, const PageMapping&) = default;
};

void ApplyMapping(Dc& dc, const PageMapping& mapping);

// The logical page of the expert-system report and of the re-alignment page.
inline constexpr Size kReportPage{607, 683};

// The main view: its W × H layout (window (W + 1) × (H − 8)) over 91 % of the
// page, from 1/16 of its width and 1/12 of its height.
PageMapping ViewPageMapping(Size page, int drawWidth, int drawHeight);
// The expert-system report: the 607 × 683 page over 91 % of the page.
PageMapping ReportPageMapping(Size page);
// The re-alignment screen's picture: the 607 × 683 page over 80 % of the page.
PageMapping AdjustmentsPageMapping(Size page);

// A printed font height: the page formula (truncated) when it is usable,
// i.e. no taller than the height the screen uses there (the layout's texts
// are placed for that height: a taller font runs labels into their values
// and long lines off the page) and at least half of it; otherwise that
// screen height, which keeps the text in the same proportion to the logical
// page as on the screen. The formulas fit a page measured in points; printer
// drivers at their usual resolutions give extents for which they overflow.
int PrintedFontHeight(double formula, int screenHeight);

// The main view's small font on paper ("MS Sans Serif", weight 300, of
// 0.91 × PageWidth / 75); the label font stays the screen's.
Font PrintedSmallFont(int pageWidth, int drawHeight);

// The report's printed fonts, by PageHeight: title "Arial" 500 underlined
// (1/35), header "MS Sans Serif" 300 (1/56), body "Arial" 500 (1/48), each
// of 0.91 × PageHeight × its fraction.
Font ReportTitleFont(int pageHeight);
Font ReportHeaderFont(int pageHeight);
Font ReportBodyFont(int pageHeight);

// Text colour of the printed report and of the re-alignment page's title.
inline constexpr Color kPrintTextColor = Rgb(50, 50, 50);

// The re-alignment page: its title font (as the report's title), the
// picture of the screen and where it lands.
Font AdjustmentsTitleFont(int pageHeight);
inline constexpr Size kAdjustmentsPicture{598, 645};
inline constexpr Point kAdjustmentsPictureAt{36, 70};

struct PageTitle {
    Point at;  // centre of the text's top
    std::string text;
    friend bool operator==(const PageTitle&, const PageTitle&) = default;
};

// What the re-alignment page's title is made from.
struct AdjustmentsTitleSource {
    bool hasLocation = false;  // the record of ActiveSide has a LocationText
    std::string locationText;
    bool twoPosition = false;  // the report was the two-position report
    std::array<std::string, 2> fileTitle;
    int activeSide = 0;
};

// The LocationText at (200, 0); otherwise the FileTitle of record 0 at
// (300, 0) and of record 1 at (300, 30) for a two-position report, or the
// FileTitle of ActiveSide at (300, 0).
std::vector<PageTitle> AdjustmentsPageTitles(const AdjustmentsTitleSource& source);

// The file name "Export PDF..." offers: the record's file title (or
// "Quorvane" before it has one) and what is printed, e.g. "run1 report.pdf".
std::string PdfFileName(const std::string& fileTitle, const std::string& what);

}  // namespace qv
