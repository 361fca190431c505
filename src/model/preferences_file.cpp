/*
 * Keeps one int32 of the settings in a small binary file. Loading always overwrites the value
 * held, with 0 if the file cannot be read.
 */
#include "model/preferences_file.h"

namespace qv {

std::int32_t DecodePreferences(std::span<const std::uint8_t> bytes) {
    ByteReader r(bytes);
    return r.remaining() >= 4 ? r.i32() : 0;
}

Bytes EncodePreferences(const Settings& settings) {
    ByteWriter w;
    w.i32(settings.CalibrationNoticeSeen);
    return w.take();
}

fs::path PreferencesFilePath(const Paths& paths) {
    return paths.Root() / "preferences.ini";
}

void LoadPreferences(const Paths& paths, Settings& settings) {
    const auto bytes = ReadWholeFile(PreferencesFilePath(paths));
    settings.CalibrationNoticeSeen = bytes ? DecodePreferences(*bytes) : 0;
}

// The root folder is made first, since the file is written into it; a failure there is returned
// and nothing is written.
FileResult SavePreferences(const Paths& paths, const Settings& settings) {
    if (auto made = EnsureFolder(paths.Root()); !made) return made;
    return WriteFileAtomic(PreferencesFilePath(paths), EncodePreferences(settings));
}

}  // namespace qv
