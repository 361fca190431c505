#pragma once
// The texts of a record's header lines: its capture date, date and time, and
// the name line.

#include <array>
#include <string>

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

}  // namespace qv
