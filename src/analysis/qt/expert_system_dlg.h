#pragma once
// CExpertSystemDlg: dialog 153 "Expert System", the report painted on a white
// page with "Adjustments", "Print" and "OK".

#include "analysis/qt/report_scroll_dialog.h"

namespace qv {

class ExpertSystemScreen;
class CExpertSystemDlg final : public ReportScrollDialog {
  public:
    CExpertSystemDlg(ExpertSystemScreen& screen, const ScreenGeometry& geometry, QWidget* parent);
};

int RunExpertSystemDlg(ExpertSystemScreen& screen, QWidget* parent, const ScreenGeometry& geometry);

}  // namespace qv
