/*
 * Carries data between the displayed measurement and the set-up in both directions: markers go
 * from the set-up into the active record, crank-angle windows from the record into the set-up. The
 * transfer has two stages: TransferredSetup works out a changed copy without touching its inputs,
 * and TransferCrankAngles asks the user, has that copy written and only then replaces the set-up
 * in memory. The dialog functions just build the boxes used along the way.
 */
#include "app/marker_tools.h"

#include <algorithm>
#include <cmath>

#include "calibration/setup_store.h"
#include "platform/binio.h"

namespace qv {

FixedDialog TransferCrankAnglesDialog() {
    return FixedDialog{kTransferDialogId,
                       "Transfer crank angle values into Set-Up File",
                       {"The start and end crank angles of the three parts of the measurement "
                        "(FORWARD STROKE, DOMING and RETURN STROKE) will be copied from the "
                        "displayed data file into the currently selected Set-Up File.",
                        "This creates a Set-Up File with Manual triggering."},
                       {"OK", "Cancel"},
                       0,
                       1,
                       DialogIcon::Question};
}

FixedDialog TransferDoneDialog() {
    return FixedDialog{kTransferDoneDialogId,
                       "Successful Transfer",
                       {"The crank angle values were successfully transferred to the Set-Up "
                        "File. \n\n(Note, only the values for one gauge position are transferred "
                        "by this tool)"},
                       {"OK"},
                       0,
                       0,
                       DialogIcon::Information};
}

FixedDialog TransferFailedDialog() {
    return FixedDialog{
        kTransferFailedDialogId,
        "Transfer Failed",
        {"The crank angle values were not transferred to the Set-Up File.",
         "The reason for this could be that the gauge position doesn't match either of the gauge "
         "position names in the Set-Up File, or the crank angles do not fall within the range of "
         "the 'Measurement Zone'."},
        {"OK"},
        0,
        0,
        DialogIcon::Warning};
}

bool UpdateDisplayedMarkers(CQuorvDoc& doc, const SetupFile& setup) {
    if (doc.state.SplitScreen != 0 || doc.ActiveRecord().IsEmpty()) return false;
    MeasurementRecord& record = doc.ActiveRecord();
    // The stored count is clamped because it bounds the index into the fixed marker arrays; a
    // count of 20 copies 16 markers.
    const int count = std::clamp<int>(setup.MarkerCount, 0, kMaxMarkers);
    record.MarkerCount = static_cast<std::int16_t>(count);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        record.MarkerAngle[i] = setup.Markers[i].Angle;
        record.MarkerText[i] = setup.Markers[i].Text;
    }
    doc.state.DataNotSaved = true;
    // The hook may be unset, and calling an empty std::function throws. It runs last so that the
    // views redraw after the record has changed.
    if (doc.hooks.updateAllViews) doc.hooks.updateAllViews();
    return true;
}

namespace {

// A window angle truncated toward zero; nothing for a value no crank angle can be.
std::optional<std::int16_t> WindowAngle(float value) {
    // NaN and infinities are refused, and so are sizes beyond 32767, because converting a float
    // that does not fit into int16_t is undefined.
    if (!std::isfinite(value) || std::fabs(value) > 32767.0f) return std::nullopt;
    return static_cast<std::int16_t>(std::trunc(value));
}

}  // namespace

std::optional<SetupFile> TransferredSetup(const SetupFile& setup, const MeasurementRecord& record) {
    const std::string positionName = TextOf(record.GaugePositionName);
    int index = -1;
    for (int i = 0; i < 2 && index < 0; ++i)
        if (TextOf(setup.Positions[static_cast<std::size_t>(i)].Name) == positionName) index = i;
    if (index < 0) return std::nullopt;

    const GaugePosition& zone = setup.Positions[static_cast<std::size_t>(index)];
    // Written as a negated condition so that a NaN edge, which makes its comparison false, is
    // refused as well. With a zone of 10 to 350, a forward start of exactly 10 is refused.
    if (!(zone.ZoneFrom < record.ForwardWindowStart && zone.ZoneTo > record.ReturnWindowEnd))
        return std::nullopt;
    const auto forwardStart = WindowAngle(record.ForwardWindowStart);
    // A recorded end of 120.6 becomes 121.6 and is stored as 121; the start edges are truncated
    // without the added degree.
    const auto forwardEnd = WindowAngle(record.ForwardWindowEnd + 1);
    const auto domingStart = WindowAngle(record.DomingWindowStart);
    const auto domingEnd = WindowAngle(record.DomingWindowEnd + 1);
    const auto returnStart = WindowAngle(record.ReturnWindowStart);
    const auto returnEnd = WindowAngle(record.ReturnWindowEnd + 1);
    // All six angles are settled before the copy is made, so a partly moved set of windows is
    // never returned.
    if (!forwardStart || !forwardEnd || !domingStart || !domingEnd || !returnStart || !returnEnd)
        return std::nullopt;

    // The other gauge position and the fields not assigned below pass through unchanged.
    SetupFile result = setup;
    GaugePosition& p = result.Positions[static_cast<std::size_t>(index)];
    p.ForwardStart = *forwardStart;
    p.ForwardEnd = *forwardEnd;
    p.DomingEnabled = record.DomingMeasured;
    p.DomingStart = *domingStart;
    p.DomingEnd = *domingEnd;
    p.ReturnStart = *returnStart;
    p.ReturnEnd = *returnEnd;
    return result;
}

bool TransferCrankAngles(const CQuorvDoc& doc, TransferTarget target, Ui& ui) {
    if (doc.state.SplitScreen != 0 || doc.ActiveRecord().IsEmpty()) return false;
    // The answer is compared with the index of the OK button, 0; any other answer ends the
    // command.
    if (ui.Ask(TransferCrankAnglesDialog()) != 0) return false;
    const auto transferred = TransferredSetup(target.setup, doc.ActiveRecord());
    if (!transferred) {
        ui.Ask(TransferFailedDialog());
        return false;
    }
    // The set-up in memory changes only with its file, so the two never disagree.
    if (const FileResult written = WriteSetup(target.paths, *transferred, target.setupName);
        !written) {
        ui.Tell("Transfer Failed", "The Set-Up File could not be written.\n\n" + written.error,
                DialogIcon::Error);
        return false;
    }
    // The target holds a reference, so this assignment changes the caller's set-up.
    target.setup = *transferred;
    ui.Ask(TransferDoneDialog());
    return true;
}

}  // namespace qv
