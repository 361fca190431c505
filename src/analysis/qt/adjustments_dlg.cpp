/*
 * Builds two report windows: one lays the adjustment texts over a painted drawing, the other lists
 * explanations in two groups. Both put fixed-position children on the content widget of
 * ReportScrollDialog, so scrolling moves them together with the painting. The texts come from the
 * screen object, which in the first window also carries out the buttons' commands; printing and
 * PDF export hand it a picture rendered from the same widgets. The Run functions show a window
 * modally and return kIdOk however it was closed.
 */
#include "analysis/qt/adjustments_dlg.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/adjustments_paint.h"
#include "analysis/adjustments_screen.h"
#include "display/print_page.h"
#include "platform/qt/qt_dc.h"

namespace qv {

namespace {

QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// The parent owns the group box. Siblings stack in order of creation, so a group made before the
// boxes and labels inside its frame stays behind them.
QGroupBox* Group(QWidget* parent, const char* title, int x, int y, int w, int h) {
    auto* g = new QGroupBox(QString::fromUtf8(title), parent);
    g->setGeometry(x, y, w, h);
    return g;
}

QLabel* Label(QWidget* parent, const std::string& text, const QRect& rect,
              Qt::Alignment align = Qt::AlignLeft) {
    auto* l = new QLabel(QString::fromStdString(text), parent);
    l->setGeometry(rect);
    l->setWordWrap(true);
    l->setAlignment(align | Qt::AlignTop);
    return l;
}

// One of the seven texts: a read-only box.
void Box(QWidget* parent, const AdjustmentText& t, Qt::Alignment align) {
    if (!t.visible) return;
    auto* box = new QLineEdit(QString::fromStdString(t.text), parent);
    box->setReadOnly(true);
    // Without focus the box is skipped by the Tab key, which leaves the keyboard to the buttons.
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(align);
    box->setGeometry(ToQRect(t.rect));
}

void Note(QWidget* parent, const std::optional<AdjustmentText>& note) {
    if (note) Label(parent, note->text, ToQRect(note->rect));
}

}  // namespace

// The whole content is a widget whatever part of it the window shows, so the
// picture is drawn from it directly, at three times the screen's resolution
// for a crisp page.
std::unique_ptr<OffscreenImage> CAdjustmentsDlg::Picture() {
    constexpr qreal kRatio = 3;
    const QSize size(kAdjustmentsPicture.cx, kAdjustmentsPicture.cy);
    QImage image(size * kRatio, QImage::Format_RGB32);
    // Has to precede render: with the ratio set, drawing keeps using content coordinates, and 598
    // × 645 of them fill 1794 × 1935 image pixels.
    image.setDevicePixelRatio(kRatio);
    image.fill(Qt::white);
    // The region ends at y = 645, where the row of buttons begins, so the picture holds both
    // groups but no buttons.
    Content()->render(&image, QPoint(), QRegion(QRect(QPoint(), size)));
    return ImageOfPicture(std::move(image), kAdjustmentsPicture);
}

CAdjustmentsDlg::CAdjustmentsDlg(AdjustmentsScreen& screen, const ScreenGeometry& geometry,
                                 QWidget* parent)
    : ReportScrollDialog("Required re-alignment ", geometry, parent) {
    QWidget* page = Content();
    const AdjustmentLayout& layout = screen.Layout();

    auto* sides = new QFrame(page);
    sides->setFrameShape(QFrame::Box);
    sides->setGeometry(160, 0, 290, 72);
    Label(page, "Trimmer\nSide", QRect(175, 18, 90, 40));
    Label(page, "Operator\nSide", QRect(327, 18, 90, 40));
    Group(page, "TOOLPACK", 20, 90, 560, 270);
    Group(page, "DOME STATION", 20, 375, 560, 261);

    for (const AdjustmentText& value : layout.values) Box(page, value, Qt::AlignCenter);
    Box(page, layout.toolpackLine, Qt::AlignCenter);
    Box(page, layout.domeLine, Qt::AlignCenter);
    Note(page, layout.toolpackNote);
    Note(page, layout.domeWarning);

    // Runs at each repaint, after the constructor has returned, so the layout must live as long as
    // the dialog.
    SetPainter([&layout](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        QtDc dc(painter);
        PaintAdjustments(dc, layout, 0);
    });

    connect(ReportButton(page, "X and Y", 21, 645, 120, 42), &QPushButton::clicked, this,
            [this, &screen] {
                // XAndY decides whether this window closes as well: on false it stays open.
                if (screen.XAndY()) accept();
            });
    connect(ReportButton(page, "Info", 167, 645, 120, 42), &QPushButton::clicked, this,
            [&screen] { screen.Info(); });
    // Either command renders a fresh picture, which exists only until the call on the screen
    // returns.
    PrintButton(
        page, 313, 645, 120, 42, [this, &screen] { screen.Print(*Picture()); },
        [this, &screen] { screen.ExportPdf(*Picture()); });
    QPushButton* ok = ReportButton(page, "OK", 459, 645, 120, 42);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

CInformationDlg::CInformationDlg(const InformationScreen& screen, const ScreenGeometry& geometry,
                                 QWidget* parent)
    : ReportScrollDialog("Information", geometry, parent) {
    QWidget* page = Content();
    const auto fill = [](QGroupBox* group, const std::vector<std::string>& texts) {
        auto* column = new QVBoxLayout(group);
        column->setContentsMargins(16, 24, 16, 16);
        column->setSpacing(14);
        for (const std::string& t : texts) {
            // Made without a parent; addWidget hands it to the group that owns the layout.
            auto* l = new QLabel(QString::fromStdString(t));
            l->setWordWrap(true);
            column->addWidget(l);
        }
        // The stretch takes the spare height, so a few short texts stay together at the top
        // instead of spreading over the group.
        column->addStretch();
    };
    fill(Group(page, "Toolpack", 20, 45, 560, 310), screen.Texts().toolpack);
    fill(Group(page, "Dome Station", 20, 379, 560, 242), screen.Texts().domeStation);
    QPushButton* ok = ReportButton(page, "OK", 459, 645, 120, 42);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

int RunAdjustmentsDlg(AdjustmentsScreen& screen, QWidget* parent, const ScreenGeometry& geometry) {
    CAdjustmentsDlg dlg(screen, geometry, parent);
    dlg.exec();
    return kIdOk;
}

int RunInformationDlg(InformationScreen& screen, QWidget* parent, const ScreenGeometry& geometry) {
    CInformationDlg dlg(screen, geometry, parent);
    dlg.exec();
    return kIdOk;
}

}  // namespace qv
