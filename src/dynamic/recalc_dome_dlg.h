#pragma once
// "Re-calculate Dome Station Misalignment": the box that explains it
// (CRecalcDomeDlg) and the command of the main view.

#include "model/setup_file.h"
#include "platform/ui.h"
#include "record/quorv_doc.h"

namespace qv {

inline constexpr int kRecalcDomeDialogId = 152;

FixedDialog RecalcDomeDialog();

// Recomputes the dome station of the active record with the angles of the
// set-up now loaded, when the user chooses "Recalculate". Ignored in the
// Split Screen Display and for an empty record. True when recalculated.
bool RecalculateDomeStation(CQuorvDoc& doc, const SetupFile& setup, Ui& ui);

}  // namespace qv
