#pragma once
// Dialog 216, "Load", over the core LoadScreen.

#include "platform/ui.h"

class QWidget;

namespace qv {

struct ScreenGeometry;

int RunLoadDlg(ModalScreen& screen, QWidget* parent, const ScreenGeometry& geometry);

}  // namespace qv
