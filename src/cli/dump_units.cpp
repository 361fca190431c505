#include "cli/dump_decoder.h"
#include "model/units_file.h"

namespace qv::cli {

void DumpUnits(std::span<const std::uint8_t> bytes, const DumpOptions&, JsonWriter& json) {
    Settings s;
    DecodeUnits(bytes, s);
    json.BeginObject()
        .Field("Units", s.Units)
        .Field("ShowMarkers", s.ShowMarkers)
        .Field("ZeroingMethod", s.ZeroingMethod)
        .Field("FastBodymaker", s.FastBodymaker)
        .Field("AlarmForwardStroke", s.AlarmForwardStroke)
        .Field("AlarmDomeStation", s.AlarmDomeStation)
        .Field("AlarmStaticToolpack", s.AlarmStaticToolpack)
        .Field("DataFolder", s.DataFolder)
        .Field("HardwareType", s.HardwareType)
        .Field("BoardNumber", s.BoardNumber)
        .Field("AlarmReturnStroke", s.AlarmReturnStroke)
        .Field("ToolpackAdjustMethod", s.ToolpackAdjustMethod)
        .Field("AutoStop", s.AutoStop)
        .Field("AutoStopSeconds", s.AutoStopSeconds)
        .EndObject();
}

}  // namespace qv::cli
