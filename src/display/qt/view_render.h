#pragma once
// The main view drawn outside its window: into an image of the drawing
// area's size, and as its printed page in a PDF file.

#include <QImage>
#include <QPainter>
#include <string>

#include "display/view_input.h"
#include "display/view_paint.h"
#include "model/graph_state.h"
#include "model/settings.h"

namespace qv {

// An image of exactly W × H, drawn as the window draws it.
QImage RenderViewImage(const ViewInput& input, const DrawArea& area, const Settings& settings,
                       GraphState& state);

// The printed page (PrintView) on one A4 landscape page of a PDF file,
// written atomically; the reason when the file cannot be written, empty on
// success.
std::string WriteViewPdf(const std::string& path, const ViewInput& input, const DrawArea& area,
                         const Settings& settings, GraphState& state);

}  // namespace qv
