/*
 * Places a screen's content in its dialog, either directly or in a scroll area when the display is
 * too low.
 */
#include "platform/qt/fit_tall_screen.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace qv {

void FitTallScreen(QDialog& dialog, QWidget* content, QSize full, QSize fittedTo) {
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    if (fittedTo.isEmpty()) {
        layout->addWidget(content);
        return;
    }
    // A resizable content would be squeezed into the visible area; its minimum size makes the
    // scroll area scroll instead.
    content->setMinimumSize(full);
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll);
    dialog.move(0, 0);
    dialog.resize(fittedTo);
}

}  // namespace qv
