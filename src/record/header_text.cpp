#include "record/header_text.h"

#include <cctype>

#include "model/field_text.h"
#include "platform/clock.h"

namespace qv {

namespace {

int TwoDigits(const std::array<char, 9>& t, int at) {
    const auto d0 = static_cast<unsigned char>(t[static_cast<std::size_t>(at)]);
    const auto d1 = static_cast<unsigned char>(t[static_cast<std::size_t>(at + 1)]);
    if (!std::isdigit(d0) || !std::isdigit(d1)) return -1;
    return (d0 - '0') * 10 + (d1 - '0');
}

}  // namespace

std::string CaptureDateText(const std::array<char, 9>& t) {
    const int day = TwoDigits(t, 0), month = TwoDigits(t, 3), year = TwoDigits(t, 6);
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 0) return FieldText(t);
    // "%d" is the two-digit day of the month.
    return std::string(day < 10 ? "0" : "") + std::to_string(day) + "-" +
           EnglishMonthAbbreviation(month) + "-" + std::to_string(2000 + year) + ",";
}

std::string DateTimeText(const MeasurementRecord& r, const std::string& info, bool withInfo) {
    std::string text = CaptureDateText(r.DateText) + " " + FieldText(r.TimeText);
    if (withInfo && !info.empty()) text += ",  (" + info + ")";
    return text;
}

std::string NameText(const MeasurementRecord& r, bool notSavedYet, const std::string& fileTitle) {
    if (r.LocationLength != 0) return FieldText(r.LocationText);
    return notSavedYet ? "NOT SAVED YET" : fileTitle;
}

}  // namespace qv
