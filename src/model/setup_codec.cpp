/*
 * Translates set-up files between bytes and SetupFile. DecodeSetup uses the file's length, and for
 * longer files a leading version, to decide which fields are present, and gives the absent ones
 * defaults or converts old codes. It works on a copy and hands it over only when every read has
 * succeeded. EncodeSetup writes only the newest layout, so its order of writes must match the
 * order in which DecodeSetup reads that version. The zones are not stored but derived by
 * DeriveZones.
 */
#include "model/setup_codec.h"

#include <algorithm>

namespace qv {

namespace {

// Length classes of the older layouts, from the oldest to the newest.
constexpr std::size_t kFirstWithMarkers = 698;
// The limits follow from the full layouts with 16 marker slots: 698 bytes, then 748 with the
// 50-byte GaugeRingName, 752 with InRangeVolts, 794 with two 21-byte names and 798 with
// CompensationFactor. A limit is either such a length or one more than the layout before it.
constexpr std::size_t kFirstWithGaugeRing = 699;
constexpr std::size_t kFirstWithInRangeVolts = 749;
constexpr std::size_t kFirstWithNames = 794;
constexpr std::size_t kFirstWithCompensation = 798;  // also the last with the old code
constexpr std::int16_t kFirstVersion = 130;

struct CombinedCode {
    std::int16_t bodymakerType, wearBarPosition, gaugeOrientation;
};
// Indexed by the old code: code 3, for example, gives bodymaker type 1, wear-bar position 2 and
// orientation 0.
constexpr CombinedCode kOldCodes[] = {{0, 0, 0}, {0, 1, 1}, {2, 2, 1}, {1, 2, 0}};

// The 9 shorts of a position, in file order.
template <typename Position, typename F>
void ForEachPositionShort(Position& p, F&& f) {
    f(p.ZoneWidth);
    f(p.ForwardStart);
    f(p.ForwardEnd);
    f(p.DomingEnabled);
    f(p.DomingStart);
    f(p.DomingEnd);
    f(p.ReturnStart);
    f(p.ReturnEnd);
    // Last in the file, so DeriveZones can run only after all nine shorts are read.
    f(p.ZoneOffset);
}

}  // namespace

void DeriveZones(GaugePosition& p) {
    // Centres the zone on 180 plus the offset: width 220 and offset 0 give 70 to 290. Halving
    // drops the remainder, but ZoneTo is counted from ZoneFrom, so the full width is kept.
    const int from = p.ZoneOffset - p.ZoneWidth / 2 + 180;
    p.ZoneFrom = static_cast<std::int16_t>(from);
    p.ZoneTo = static_cast<std::int16_t>(from + p.ZoneWidth);
}

SetupReadReport DecodeSetup(std::span<const std::uint8_t> bytes, int siteProfile,
                            SetupFile& setup) {
    SetupReadReport report;
    const std::size_t length = bytes.size();
    ByteReader r(bytes);
    // Read over the current set-up: what the file neither holds nor defaults
    // (the marker slots beyond its MarkerCount) stays as it is held.
    SetupFile s = setup;
    GaugePosition& p1 = s.Positions[0];
    GaugePosition& p2 = s.Positions[1];

    // Defaults that depend on the length alone.
    if (length < kFirstWithGaugeRing) s.GaugeRingName.fill('\0');
    if (length < kFirstWithInRangeVolts) s.InRangeVolts = 9.5f;
    if (length <= 752) {
        SetText(p1.Name, "REDRAW");
        SetText(p2.Name, "FINAL DIE");
    }

    std::int16_t version = 0;
    if (length > kFirstWithCompensation) {
        const std::int16_t first = r.i16();
        // The first short is either a version, 130 or more, or in unversioned files the bodymaker
        // type itself.
        if (first >= kFirstVersion) {
            version = first;
            s.BodymakerType = r.i16();
        } else {
            // Before versions, codes 1 and 2 were the other way round.
            s.BodymakerType = first == 1 ? 2 : first == 2 ? 1 : first;
        }
        s.WearBarPosition = r.i16();
        s.GaugeOrientation = r.i16();
        s.MakingCans = r.i16();
    }
    s.Version = version;
    // Each version step adds bytes here, in this order. With 16 marker slots a file has 804 bytes
    // unversioned, 806 with a version, 808 from 138, 810 from 147, 811 from 200 and 812 from 210.
    // An absent field must not be read, or all that follows would shift.
    s.DomingOverride = version >= 210 ? r.u8() : 0;
    s.SpecialDataCapture = version >= 200 ? r.u8() : 0;
    s.DomeMeasurementDisabled = version >= 147 ? r.i16() : 0;
    if (version >= 138) {
        p1.Enabled = r.u8();
        p2.Enabled = r.u8();
    } else {
        p1.Enabled = p2.Enabled = 1;
    }
    s.CompensationFactor = length >= kFirstWithCompensation ? r.f32() : 1.0f;

    std::int16_t oldCode = 0;
    // The 44 bytes are the 4 skipped here, 36 for the positions and 4 for the two angles; the
    // other fields get their values in this branch.
    if (length == kOldestSetupFileSize) {
        r.skip(4);  // an old ram gain factor
        SetText(s.RamCalibrationName, "Default Ram");
        SetText(s.PunchCalibrationName, "Default Punch");
        s.AutoTrigger = 1;
        oldCode = siteProfile == 3 ? 1 : 0;
        p1.RecognitionRatio = 0.7f;
        p2.RecognitionRatio = 0.44f;
        report.oldestLayout = true;
    } else {
        if (length >= kFirstWithGaugeRing) {
            if (length >= kFirstWithNames) {
                r.raw(p1.Name);
                r.raw(p2.Name);
            }
            if (length >= kFirstWithInRangeVolts) s.InRangeVolts = r.f32();
            r.raw(s.GaugeRingName);
        }
        r.raw(s.RamCalibrationName);
        r.raw(s.PunchCalibrationName);
        s.AutoTrigger = r.i16();
        // Only layouts up to 798 bytes hold this code; longer ones have read the three separate
        // fields above.
        if (length <= kFirstWithCompensation) oldCode = r.i16();
        p1.RecognitionRatio = r.f32();
        p2.RecognitionRatio = r.f32();
    }

    for (auto& p : s.Positions) ForEachPositionShort(p, [&](std::int16_t& v) { v = r.i16(); });
    s.BeforeDomerAngle = r.i16();
    s.InDomerAngle = r.i16();
    // Both angles are moved by half a turn, and only when both are below 90: 20 and 35 become 200
    // and 215, while 20 and 95 stay.
    if (s.BeforeDomerAngle < 90 && s.InDomerAngle < 90) {
        s.BeforeDomerAngle = static_cast<std::int16_t>(s.BeforeDomerAngle + 180);
        s.InDomerAngle = static_cast<std::int16_t>(s.InDomerAngle + 180);
    }
    DeriveZones(p1);
    DeriveZones(p2);

    if (length >= kFirstWithMarkers) {
        const std::int16_t stored = r.i16();
        s.MarkerCount = std::clamp<std::int16_t>(stored, 0, kMaxMarkers);
        // No note after a failed read, since that file is refused below.
        if (r.ok() && s.MarkerCount != stored)
            report.notes.push_back("MarkerCount " + std::to_string(stored) + " is outside 0 to " +
                                   std::to_string(kMaxMarkers) + "; " +
                                   std::to_string(s.MarkerCount) + " markers are read");
        for (int i = 0; i < s.MarkerCount; ++i) {
            s.Markers[i].Angle = r.i16();
            r.raw(s.Markers[i].Text);
        }
    } else {
        s.MarkerCount = 0;
    }

    // Read failures are checked once, here, before `setup` is touched. Notes are dropped because
    // they describe values that are not used.
    if (!r.ok()) {
        report.error = "The set-up file is shorter than its layout needs (" +
                       std::to_string(length) + " bytes)";
        report.notes.clear();
        return report;
    }

    // Done after the check, so the old code is known to have been read. These layouts hold no
    // MakingCans, hence 0.
    if (length <= kFirstWithCompensation) {
        s.MakingCans = 0;
        if (oldCode < 0 || oldCode > 3) {
            report.notes.push_back("The old combined code " + std::to_string(oldCode) +
                                   " is outside 0 to 3; it is read as 0");
            oldCode = 0;
        }
        const CombinedCode& c = kOldCodes[oldCode];
        s.BodymakerType = c.bodymakerType;
        s.WearBarPosition = c.wearBarPosition;
        s.GaugeOrientation = c.gaugeOrientation;
    }

    setup = s;
    return report;
}

// Writes kSetupVersion whatever s.Version holds, so a set-up read from an older file is saved in
// the new layout. The fields add up to kSetupFileSize: 268 bytes up to MarkerCount, then 16
// markers of 34.
Bytes EncodeSetup(const SetupFile& s) {
    ByteWriter w;
    w.i16(kSetupVersion);
    w.i16(s.BodymakerType);
    w.i16(s.WearBarPosition);
    w.i16(s.GaugeOrientation);
    w.i16(s.MakingCans);
    w.u8(s.DomingOverride);
    w.u8(s.SpecialDataCapture);
    w.i16(s.DomeMeasurementDisabled);
    w.u8(s.Positions[0].Enabled);
    w.u8(s.Positions[1].Enabled);
    w.f32(s.CompensationFactor);
    w.raw(s.Positions[0].Name);
    w.raw(s.Positions[1].Name);
    w.f32(s.InRangeVolts);
    w.raw(s.GaugeRingName);
    w.raw(s.RamCalibrationName);
    w.raw(s.PunchCalibrationName);
    w.i16(s.AutoTrigger);
    w.f32(s.Positions[0].RecognitionRatio);
    w.f32(s.Positions[1].RecognitionRatio);
    for (const auto& p : s.Positions) ForEachPositionShort(p, [&](std::int16_t v) { w.i16(v); });
    w.i16(s.BeforeDomerAngle);
    w.i16(s.InDomerAngle);
    w.i16(s.MarkerCount);
    // All the slots are written, not just the first MarkerCount, which keeps the file length
    // constant.
    for (const auto& m : s.Markers) {
        w.i16(m.Angle);
        w.raw(m.Text);
    }
    return w.take();
}

SetupFile DefaultSetup() {
    SetupFile s;
    struct PositionDefaults {
        const char* name;
        float ratio;
        std::int16_t width, forwardStart, forwardEnd, domingStart, domingEnd, returnStart,
            returnEnd;
    };
    constexpr PositionDefaults kPositions[] = {
        {"1st IRON", 0.7f, 220, 79, 103, 124, 244, 265, 289},
        {"3rd IRON", 0.44f, 146, 116, 139, 160, 208, 229, 252},
    };
    for (int i = 0; i < 2; ++i) {
        const auto& d = kPositions[i];
        GaugePosition& p = s.Positions[i];
        SetText(p.Name, d.name);
        p.Enabled = 1;
        p.RecognitionRatio = d.ratio;
        p.ZoneWidth = d.width;
        p.ZoneOffset = 0;
        p.ForwardStart = d.forwardStart;
        p.ForwardEnd = d.forwardEnd;
        p.DomingEnabled = 1;
        p.DomingStart = d.domingStart;
        p.DomingEnd = d.domingEnd;
        p.ReturnStart = d.returnStart;
        p.ReturnEnd = d.returnEnd;
        // Needs the width and offset set above; the two zones come out as 70 to 290 and 107 to
        // 253.
        DeriveZones(p);
    }
    s.Version = kSetupVersion;
    s.CompensationFactor = 1.0f;
    s.InRangeVolts = 9.5f;
    SetText(s.RamCalibrationName, "Default Ram");
    SetText(s.PunchCalibrationName, "Default Punch");
    s.AutoTrigger = 1;
    s.BeforeDomerAngle = 164;
    s.InDomerAngle = 181;
    s.MarkerCount = 0;
    return s;
}

}  // namespace qv
