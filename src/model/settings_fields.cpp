/*
 * Ties each name of "units.ini" to its Settings member, so that VisitFields can walk them in
 * order. The rows' order is the file's order, so moving a row changes the layout.
 */
#include "model/settings_fields.h"

namespace qv {

std::span<const SettingsField> UnitsFields() {
    using S = Settings;
    // Static, because the returned span points into this array and must outlive the call.
    static const SettingsField fields[] = {
        {"Units", &S::Units},
        {"ShowMarkers", &S::ShowMarkers},
        {"ZeroingMethod", &S::ZeroingMethod},
        {"FastBodymaker", &S::FastBodymaker},
        {"AlarmForwardStroke", &S::AlarmForwardStroke},
        {"AlarmDomeStation", &S::AlarmDomeStation},
        {"AlarmStaticToolpack", &S::AlarmStaticToolpack},
        {"DataFolder", &S::DataFolder},
        {"HardwareType", &S::HardwareType},
        {"BoardNumber", &S::BoardNumber},
        {"AlarmReturnStroke", &S::AlarmReturnStroke},
        {"ToolpackAdjustMethod", &S::ToolpackAdjustMethod},
        {"AutoStop", &S::AutoStop},
        {"AutoStopSeconds", &S::AutoStopSeconds},
    };
    return fields;
}

}  // namespace qv
