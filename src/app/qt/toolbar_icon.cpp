#include "app/qt/toolbar_icon.h"

#include <QImage>
#include <QPixmap>

#include "model/toolbar.h"

namespace qv {

QIcon ToolbarIcon(int command) {
    QImage image(kToolbarPictureWidth, kToolbarPictureHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const auto rows = ToolbarPicture(command);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            if (const auto color = PictureColor(rows[y][x]))
                image.setPixel(x, y, qRgb(color->r, color->g, color->b));
    QIcon icon(QPixmap::fromImage(image));
    // Whole-pixel enlargements keep the pictures sharp on high-density displays.
    for (int scale : {2, 3}) {
        QPixmap large = QPixmap::fromImage(image.scaled(image.size() * scale));
        large.setDevicePixelRatio(scale);
        icon.addPixmap(large);
    }
    return icon;
}

}  // namespace qv
