#pragma once
// The trend page outside its window: an image, a PDF, a printer page.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <optional>

#include "trend/trend_drawing.h"

namespace qv {

// An image of exactly `size`, drawn as the screen draws it.
QImage RenderTrendImage(const TrendPage& page, Size size);

// The page laid out in kTrendPageSize and scaled isotropically into 91 % of
// a page of pageWidth × pageHeight device units, in print colours.
void PaintTrendPage(QPainter& painter, int pageWidth, int pageHeight, const TrendPage& page);

// One A4 landscape page as the bytes of a PDF file; nothing when it cannot be made.
std::optional<QByteArray> TrendPdf(const TrendPage& page);

}  // namespace qv
