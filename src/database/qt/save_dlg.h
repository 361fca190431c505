#pragma once
// Dialog 213, "Save ", over the core SaveScreen.

#include "platform/ui.h"

class QWidget;

namespace qv {

class SaveScreen;

struct ScreenGeometry;

int RunSaveDlg(SaveScreen& screen, QWidget* parent, const ScreenGeometry& geometry);

}  // namespace qv
