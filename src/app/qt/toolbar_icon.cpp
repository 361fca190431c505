#include "app/qt/toolbar_icon.h"

#include <QImage>
#include <QPixmap>

#include "model/toolbar.h"

namespace qv {

namespace {

// The picture as a disabled button shows it: every drawn pixel a light grey
// of its own brightness, so the shape stays and the colours go.
QImage Greyed(const QImage& image) {
    QImage grey = image;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb p = grey.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            const int level = 150 + qGray(p) * 90 / 255;
            grey.setPixel(x, y, qRgb(level, level, level));
        }
    return grey;
}

void AddPicture(QIcon& icon, const QImage& image, QIcon::Mode mode) {
    icon.addPixmap(QPixmap::fromImage(image), mode);
    // Whole-pixel enlargements keep the pictures sharp on high-density displays.
    for (int scale : {2, 3}) {
        QPixmap large = QPixmap::fromImage(image.scaled(image.size() * scale));
        large.setDevicePixelRatio(scale);
        icon.addPixmap(large, mode);
    }
}

}  // namespace

QIcon ToolbarIcon(int command) {
    QImage image(kToolbarPictureWidth, kToolbarPictureHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const auto rows = ToolbarPicture(command);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            if (const auto color = PictureColor(rows[y][x]))
                image.setPixel(x, y, qRgb(color->r, color->g, color->b));
    QIcon icon;
    AddPicture(icon, image, QIcon::Normal);
    // Given explicitly: the style's own greying leaves these small pictures
    // looking enabled.
    AddPicture(icon, Greyed(image), QIcon::Disabled);
    return icon;
}

}  // namespace qv
