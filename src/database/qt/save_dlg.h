#pragma once
// Dialog 213, "Save ", over the core SaveScreen.

#include "platform/ui.h"

class QWidget;

namespace qv {

struct ScreenGeometry;

int RunSaveDlg(ModalScreen& screen, QWidget* parent, const ScreenGeometry& geometry);

}  // namespace qv
