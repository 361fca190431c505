/*
 * Shows the expert-system report in the scrolling window, painted by the screen object, with a row
 * of buttons that pass their commands back to that object.
 */
#include "analysis/qt/expert_system_dlg.h"

#include <QPushButton>

#include "analysis/expert_system_screen.h"
#include "platform/qt/qt_dc.h"

namespace qv {

// The painter and the button handlers keep a reference to the screen, so it has to outlive the
// dialog; RunExpertSystemDlg meets this by running the dialog modally.
CExpertSystemDlg::CExpertSystemDlg(ExpertSystemScreen& screen, const ScreenGeometry& geometry,
                                   QWidget* parent)
    : ReportScrollDialog("Expert System", geometry, parent) {
    // The content widget moves as the dialog scrolls, so the report is drawn
    // from the top of the content.
    SetPainter([&screen](QPainter& painter) {
        QtDc dc(painter);
        screen.Paint(dc, ReportPaint{});
    });
    QWidget* page = Content();
    connect(ReportButton(page, "Adjustments", 52, 640, 150, 40), &QPushButton::clicked, this,
            [&screen] { screen.Adjustments(); });
    PrintButton(
        page, 230, 640, 150, 40, [&screen] { screen.Print(); }, [&screen] { screen.ExportPdf(); });
    QPushButton* ok = ReportButton(page, "OK", 407, 640, 150, 40);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

int RunExpertSystemDlg(ExpertSystemScreen& screen, QWidget* parent,
                       const ScreenGeometry& geometry) {
    CExpertSystemDlg dlg(screen, geometry, parent);
    // The result is not looked at: closing the window without OK also returns kIdOk.
    dlg.exec();
    return kIdOk;
}

}  // namespace qv
