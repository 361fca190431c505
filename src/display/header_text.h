#pragma once
// The header lines of the main view: grey labels, blue values.

#include <array>
#include <string>
#include <string_view>

#include "display/view_paint.h"
#include "platform/dc.h"
#include "record/measurement_record.h"

namespace qv {

// "%d-%b-%Y," of a DateText "dd-mm-yy" (or "dd/mm/yy"); a date that does not
// read so is shown as it is.
std::string CaptureDateText(const std::array<char, 9>& dateText);

// Line 2's date and time, with the additional info of the file name when the
// name line shows the database location.
std::string DateTimeText(const MeasurementRecord& r, const std::string& additionalInfo,
                         bool withInfo);

// The text of the name line: the database location, "NOT SAVED YET" for a
// fresh capture, else the file's title.
std::string NameText(const MeasurementRecord& r, bool notSavedYet, const std::string& fileTitle);

// The longest start of text that fits in width pixels, cut between characters.
std::string Fitted(Dc& dc, const Font& font, std::string text, int width);

// A label at x and, 0.003918 W after it, its value; returns the right end of the value.
int DrawLabelValue(Dc& dc, const ViewPaint& paint, int x, int y, std::string_view label,
                   std::string_view value);
// A label right-aligned at x with its value starting at valueX; returns the value's right end.
int DrawRightLabelValue(Dc& dc, const ViewPaint& paint, int x, int valueX, int y,
                        std::string_view label, std::string_view value);

}  // namespace qv
