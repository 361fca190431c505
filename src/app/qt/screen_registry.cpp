#include "app/qt/screen_registry.h"

#include "platform/qt/qt_ui.h"

namespace qv {

void RegisterScreens(QtUi& ui, AppState& state) {
    // One line per screen: ui.Register(<dialog number>, <runner>).
    (void)ui;
    (void)state;
}

}  // namespace qv
