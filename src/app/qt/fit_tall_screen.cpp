/*
 * Lays a dialog's content out either directly, filling the dialog, or in a scroll area on a low
 * display.
 */
#include "app/qt/fit_tall_screen.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace qv {

void FitTallScreen(QDialog& dialog, QWidget* content, const ScreenGeometry& geometry, int fullWidth,
                   int fullHeight) {
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!ScreensMustScroll(geometry)) {
        layout->addWidget(content);
        return;
    }
    // The minimum size makes the scroll bars appear, since a resizable scroll area would otherwise
    // shrink the content.
    content->setMinimumSize(fullWidth, fullHeight);
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll);
    dialog.move(0, 0);
    dialog.resize(geometry.ScreenWidth, geometry.ScreenHeight - 4);
}

}  // namespace qv
