#pragma once
// Painting with Qt from the headless tool: a GUI application made on first
// use, offscreen when there is no display.

#include <QGuiApplication>
#include <memory>

namespace qv::cli {

// A new application when none exists yet (keep it alive while painting),
// else nullptr. Qt's warnings about the environment (no runtime folder,
// fonts) are kept off stderr: the tool reports its own failures on one line.
std::unique_ptr<QGuiApplication> MakeGuiApplication();

}  // namespace qv::cli
