#pragma once
// Images and documents encoded in memory and then written through the atomic
// write, so a failed or interrupted write never leaves a damaged file and
// every error of the disk is reported.

#include <QByteArray>
#include <QImage>
#include <filesystem>

#include "platform/files.h"

namespace qv {

// The PNG encoding of an image; empty when it cannot be encoded.
QByteArray EncodePng(const QImage& image);

// `bytes` (a PNG, a PDF...) written to `path`; an empty buffer is refused as
// an encoding that failed.
FileResult WriteEncodedFile(const std::filesystem::path& path, const QByteArray& bytes);

}  // namespace qv
