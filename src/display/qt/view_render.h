#pragma once
// The main view drawn outside its window: into an image of the drawing
// area's size, and onto a printed page (a printer or a PDF).

#include <QImage>
#include <QPainter>
#include <string>

#include "app/settings.h"
#include "display/graph_state.h"
#include "display/view_input.h"
#include "display/view_paint.h"

namespace qv {

// An image of exactly W × H, drawn as the window draws it.
QImage RenderViewImage(const ViewInput& input, const DrawArea& area, const Settings& settings,
                       GraphState& state);

// The printed page: the layout scaled isotropically into 91 % of the page of
// pageWidth × pageHeight device units, with the print fonts and colours.
void PaintViewPage(QPainter& painter, int pageWidth, int pageHeight, const ViewInput& input,
                   const DrawArea& area, const Settings& settings, GraphState& state);

// One A4 landscape page as a PDF file; false when the file cannot be written.
bool WriteViewPdf(const std::string& path, const ViewInput& input, const DrawArea& area,
                  const Settings& settings, GraphState& state);

}  // namespace qv
