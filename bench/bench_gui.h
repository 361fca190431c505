#pragma once
// Benchmarks that paint with Qt need one GUI application, offscreen without
// a display.

#include <QGuiApplication>
#include <cstdlib>

namespace qv::bench {

inline void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "qv_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace qv::bench
