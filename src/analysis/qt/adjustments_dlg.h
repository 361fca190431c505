#pragma once
// CAdjustmentsDlg: dialog 234 "Required re-alignment " (also as its "X and Y"
// screen), and CInformationDlg: dialog 242 "Information".

#include <memory>

#include "analysis/qt/report_scroll_dialog.h"
#include "platform/dc.h"

namespace qv {

class AdjustmentsScreen;
class InformationScreen;
class CAdjustmentsDlg final : public ReportScrollDialog {
  public:
    CAdjustmentsDlg(AdjustmentsScreen& screen, const ScreenGeometry& geometry, QWidget* parent);
    // The picture of the content the page prints: its top 598 × 645 pixels.
    std::unique_ptr<OffscreenImage> Picture();
};

class CInformationDlg final : public ReportScrollDialog {
  public:
    CInformationDlg(const InformationScreen& screen, const ScreenGeometry& geometry,
                    QWidget* parent);
};

int RunAdjustmentsDlg(AdjustmentsScreen& screen, QWidget* parent, const ScreenGeometry& geometry);
int RunInformationDlg(InformationScreen& screen, QWidget* parent, const ScreenGeometry& geometry);

}  // namespace qv
