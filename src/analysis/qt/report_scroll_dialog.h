#pragma once
// The window shared by the expert-system, re-alignment and information
// screens: placed as the report screens are and, on a low display, scrolled
// by its own scroll bar over the 700-pixel content. Children and painting go
// on Content(), in content coordinates.

#include <QDialog>
#include <functional>

#include "analysis/report_dialog_geometry.h"
#include "model/screen_geometry.h"

class QPainter;
class QPushButton;
class QToolButton;
class QScrollBar;
class QWheelEvent;

namespace qv {

class ReportContent;

class ReportScrollDialog : public QDialog {
  public:
    ReportScrollDialog(const QString& caption, const ScreenGeometry& screen, QWidget* parent);

    QWidget* Content();
    int ScrollPosition() const;
    // Paints the content under its child widgets.
    void SetPainter(std::function<void(QPainter&)> paint);

  protected:
    // The wheel scrolls the page wherever the pointer is.
    void wheelEvent(QWheelEvent* event) override;

  private:
    void OnScrollAction(int action);

    ReportDialogGeometry geometry_;
    ReportContent* content_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
};

// A push button of the report screens at (x, y), w × h, on `parent`.
QPushButton* ReportButton(QWidget* parent, const char* text, int x, int y, int w, int h);

// The "Print" button at (x, y), w × h: pressed it prints; its arrow offers
// "Export PDF..." beside it, the same page as a PDF file.
QToolButton* PrintButton(QWidget* parent, int x, int y, int w, int h, std::function<void()> print,
                         std::function<void()> exportPdf);

}  // namespace qv
