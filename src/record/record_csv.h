#pragma once
// A record's points as CSV (RFC 4180) for a spreadsheet: one row per point
// of every stroke the record holds. qvn-cli export and File → "Export CSV..."
// write the same text.

#include <string>

#include "record/measurement_record.h"

namespace qv {

std::string RecordCsv(const MeasurementRecord& record);

}  // namespace qv
