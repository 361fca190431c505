/*
 * Lists the members of a set-up, its gauge positions and its markers as name and member-pointer
 * rows for VisitFields. The "Positions" and "Markers" rows yield whole arrays, so a caller visits
 * their elements with the other two tables. The order is for showing and differs from the file's,
 * which setup_codec.cpp sets on its own.
 */
#include "model/setup_fields.h"

namespace qv {

std::span<const SetupField> SetupFields() {
    using S = SetupFile;
    // Static, as the span returned refers to this array after the call ends.
    static const SetupField fields[] = {
        {"Version", &S::Version},
        {"BodymakerType", &S::BodymakerType},
        {"WearBarPosition", &S::WearBarPosition},
        {"GaugeOrientation", &S::GaugeOrientation},
        {"MakingCans", &S::MakingCans},
        {"DomingOverride", &S::DomingOverride},
        {"SpecialDataCapture", &S::SpecialDataCapture},
        {"DomeMeasurementDisabled", &S::DomeMeasurementDisabled},
        {"CompensationFactor", &S::CompensationFactor},
        {"InRangeVolts", &S::InRangeVolts},
        {"GaugeRingName", &S::GaugeRingName},
        {"RamCalibrationName", &S::RamCalibrationName},
        {"PunchCalibrationName", &S::PunchCalibrationName},
        {"AutoTrigger", &S::AutoTrigger},
        {"Positions", &S::Positions},
        {"BeforeDomerAngle", &S::BeforeDomerAngle},
        {"InDomerAngle", &S::InDomerAngle},
        {"MarkerCount", &S::MarkerCount},
        {"Markers", &S::Markers},
    };
    return fields;
}

// ZoneWidth and ZoneOffset stand together here, though the file keeps ZoneOffset last. EncodeSetup
// does not write ZoneFrom and ZoneTo, so a change made to them alone is lost on saving.
std::span<const GaugePositionField> GaugePositionFields() {
    using P = GaugePosition;
    static const GaugePositionField fields[] = {
        {"Name", &P::Name},
        {"Enabled", &P::Enabled},
        {"RecognitionRatio", &P::RecognitionRatio},
        {"ZoneWidth", &P::ZoneWidth},
        {"ZoneOffset", &P::ZoneOffset},
        {"ForwardStart", &P::ForwardStart},
        {"ForwardEnd", &P::ForwardEnd},
        {"DomingEnabled", &P::DomingEnabled},
        {"DomingStart", &P::DomingStart},
        {"DomingEnd", &P::DomingEnd},
        {"ReturnStart", &P::ReturnStart},
        {"ReturnEnd", &P::ReturnEnd},
        {"ZoneFrom", &P::ZoneFrom},
        {"ZoneTo", &P::ZoneTo},
    };
    return fields;
}

std::span<const SetupMarkerField> SetupMarkerFields() {
    using M = SetupMarker;
    static const SetupMarkerField fields[] = {
        {"Angle", &M::Angle},
        {"Text", &M::Text},
    };
    return fields;
}

}  // namespace qv
