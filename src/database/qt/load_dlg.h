#pragma once
// Dialog 216, "Load", over the core LoadScreen.

#include "platform/ui.h"

class QWidget;

namespace qv {

class LoadScreen;

struct ScreenGeometry;

int RunLoadDlg(LoadScreen& screen, QWidget* parent, const ScreenGeometry& geometry);

}  // namespace qv
