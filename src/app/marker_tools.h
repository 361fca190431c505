#pragma once
// The two Tools commands between the displayed measurement and the set-up:
// "Update displayed 'Markers' " and "Transfer crank angles from displayed
// data file into Set-Up File".

#include <optional>
#include <string>

#include "model/setup_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "record/measurement_record.h"
#include "record/quorv_doc.h"

namespace qv {

inline constexpr int kTransferDialogId = 183;
inline constexpr int kTransferDoneDialogId = 184;
inline constexpr int kTransferFailedDialogId = 185;

FixedDialog TransferCrankAnglesDialog();
FixedDialog TransferDoneDialog();
FixedDialog TransferFailedDialog();

// Copies the set-up's markers into the active record, marks the data as not
// saved and redraws. Nothing in the split screen or for an empty record.
bool UpdateDisplayedMarkers(CQuorvDoc& doc, const SetupFile& setup);

// The set-up with the record's crank-angle windows moved into the gauge
// position whose Name equals the record's GaugePositionName (position 1
// first), the window ends one degree later, each truncated toward zero.
// Nothing when no position matches, the windows do not lie strictly inside
// that position's measurement zone, or a window is not a finite angle.
std::optional<SetupFile> TransferredSetup(const SetupFile& setup, const MeasurementRecord& record);

struct TransferTarget {
    const Paths& paths;
    SetupFile& setup;
    const std::string& setupName;  // the set-up file is "<SetupName>.stp"
};

// The command: dialog 183, then the transfer. On success the set-up file is
// written and the set-up in memory takes the new windows, and dialog 184
// says so; a failed write is told and changes nothing; no match or windows
// outside the zone give dialog 185. Nothing in the split screen or for an
// empty record. True when the set-up was changed.
bool TransferCrankAngles(const CQuorvDoc& doc, TransferTarget target, Ui& ui);

}  // namespace qv
