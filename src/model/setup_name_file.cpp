/*
 * Keeps the current set-up's file name in a small fixed-size file, with the decode and encode
 * steps separate from the disk access so that they work on plain bytes.
 */
#include "model/setup_name_file.h"

#include <algorithm>
#include <cctype>

namespace qv {

std::string DecodeSetupNameFile(std::span<const std::uint8_t> bytes) {
    // Asking for more bytes than the file holds would fail the read and give "", so a 10-byte file
    // is read with width 10.
    const std::size_t width = std::min(bytes.size(), kSetupNameFileSize);
    std::string name = ByteReader(bytes).text(width);
    // A field without its terminator still holds at most 49 characters.
    if (name.size() >= kSetupNameFileSize) name.resize(kSetupNameFileSize - 1);
    return name;
}

Bytes EncodeSetupNameFile(std::string_view setupName) {
    ByteWriter w;
    // A 45-character name just fits: 45 + 4 for the extension + 1 NUL = 50.
    w.text(std::string(setupName) + ".stp", kSetupNameFileSize);
    return w.take();
}

std::string StripSetupExtension(std::string_view fileName) {
    constexpr std::string_view ext = ".stp";
    // The size test comes first, as the subtraction below would otherwise start before the text.
    if (fileName.size() >= ext.size() &&
        std::equal(ext.begin(), ext.end(), fileName.end() - ext.size(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
        fileName.remove_suffix(ext.size());
    return std::string(fileName);
}

fs::path SetupNameFilePath(const Paths& paths) {
    return paths.Root() / "setupname.ini";
}

std::optional<std::string> ReadSetupNameFile(const Paths& paths) {
    const auto bytes = ReadWholeFile(SetupNameFilePath(paths));
    if (!bytes) return std::nullopt;
    return DecodeSetupNameFile(*bytes);
}

FileResult SaveSetupName(const Paths& paths, std::string_view setupName) {
    if (auto made = EnsureFolder(paths.Root()); !made) return made;
    return WriteFileAtomic(SetupNameFilePath(paths), EncodeSetupNameFile(setupName));
}

}  // namespace qv
