/*
 * Encodes an image as PNG in memory and passes encoded bytes to the atomic file write, an empty
 * buffer standing for a failed encoding.
 */
#include "platform/qt/encoded_file.h"

#include <QBuffer>

namespace qv {

QByteArray EncodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A failed save may leave part of a PNG in the array, so an empty one is returned instead.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return bytes;
}

FileResult WriteEncodedFile(const std::filesystem::path& path, const QByteArray& bytes) {
    if (bytes.isEmpty())
        return FileResult::Failed("Cannot write \"" + path.string() + "\": nothing was drawn");
    return WriteFileAtomic(path, {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())});
}

}  // namespace qv
