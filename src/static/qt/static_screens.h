#pragma once
// The windows of the static measurement screens, registered for their
// dialog numbers.

namespace qv {

class QtUi;

void RegisterStaticScreens(QtUi& ui);

}  // namespace qv
