/*
 * Declares a modal dialog that keeps a reference to the caller's screen, which must outlive it,
 * and a function that runs it.
 */
#pragma once
// Dialog 162, "Markers", over the core MarkersScreen.

#include <QDialog>

#include "app/markers_screen.h"

class QTreeWidget;

namespace qv {

class MarkersScreen;

class CMarkersDlg final : public QDialog {
    Q_OBJECT
  public:
    CMarkersDlg(MarkersScreen& screen, QWidget* parent);

  private:
    void Refill();

    MarkersScreen& screen_;
    QTreeWidget* table_ = nullptr;
};

int RunMarkersDlg(MarkersScreen& screen, QWidget* parent);

}  // namespace qv
