/*
 * Writes a report outcome as one JSON object, with its keys in a fixed order. Plain values go
 * straight to the writer, while the two alignments pass through Pair and become arrays. The object
 * is opened and closed here, so the caller must have the writer where a value may stand.
 */
#include "cli/report_json.h"

namespace qv::cli {

namespace {

// Writes the key and its two elements in index order, so 1 and 2 appear as [1, 2].
void Pair(JsonWriter& json, std::string_view key, const Alignment& p) {
    json.Key(key).BeginArray().Value(p[0]).Value(p[1]).EndArray();
}

}  // namespace

void WriteReportOutcome(JsonWriter& json, const ReportOutcome& o, std::int16_t bodymakerTypeShown) {
    json.BeginObject();
    json.Field("Mode", o.Mode);
    Pair(json, "ToolpackAdjust", o.ToolpackAdjust);
    Pair(json, "DomeAdjust", o.DomeAdjust);
    json.Field("FaultCount", o.FaultCount);
    json.Field("DriftGrave", o.DriftGrave);
    json.Field("DeflectionNote", o.DeflectionNote);
    json.Field("PunchMoves", o.PunchMoves);
    json.Field("PunchMovesBoth", o.PunchMovesBoth);
    json.Field("ToolpackGood", o.ToolpackGood);
    json.Field("DomeGood", o.DomeGood);
    json.Field("BothDomesValid", o.BothDomesValid);
    json.Field("InDomerVibration", o.InDomerVibration);
    json.Field("EndDifference", o.EndDifference);
    json.Field("EndDifferenceAngle", o.EndDifferenceAngle);
    json.Field("CombinedFitAngle", o.CombinedFitAngle);
    json.Field("MaxResidualRange", o.MaxResidualRange);
    // This value comes from the caller, not from the outcome.
    json.Field("BodymakerTypeShown", static_cast<int>(bodymakerTypeShown));
    json.EndObject();
}

}  // namespace qv::cli
