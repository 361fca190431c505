#include "model/units_file.h"

#include <type_traits>

#include "model/settings_fields.h"

namespace qv {

namespace {

// Reads one field when the file still holds it whole; false at the first that
// it does not, which leaves that field and the ones after it as they are.
struct FieldReader {
    ByteReader r;
    bool whole = true;

    void operator()(const char*, std::int32_t& field) {
        if (whole && (whole = r.remaining() >= 4)) field = r.i32();
    }
    void operator()(const char*, float& field) {
        if (whole && (whole = r.remaining() >= 4)) field = r.f32();
    }
    // A text the file cuts short ends the reading; an empty one keeps the default.
    void operator()(const char*, std::string& field) {
        std::int32_t n = 0;
        if (whole && (whole = r.remaining() >= 4)) n = r.i32();
        if (whole && (whole = n >= 0 && static_cast<std::size_t>(n) <= r.remaining())) {
            const std::string text = r.text(static_cast<std::size_t>(n));
            if (!text.empty()) field = text;
        }
    }
};

}  // namespace

void SetUnitsDefaults(Settings& s) {
    const Settings d;
    for (const SettingsField& field : UnitsFields())
        std::visit([&](auto member) { s.*member = d.*member; }, field.member);
}

void DecodeUnits(std::span<const std::uint8_t> bytes, Settings& s) {
    SetUnitsDefaults(s);
    // The only field whose lacking-field default differs from the no-file one.
    s.HardwareType = 0;
    VisitFields(UnitsFields(), s, FieldReader{ByteReader(bytes)});
}

Bytes EncodeUnits(const Settings& s) {
    ByteWriter w;
    VisitFields(UnitsFields(), s, [&w](const char*, const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
            const std::size_t n = value.size() + 1;
            w.i32(static_cast<std::int32_t>(n));
            w.text(value, n);
        } else if constexpr (std::is_same_v<T, float>) {
            w.f32(value);
        } else {
            w.i32(value);
        }
    });
    return w.take();
}

fs::path UnitsFilePath(const Paths& paths) {
    return paths.Root() / "units.ini";
}

void LoadUnits(const Paths& paths, Settings& settings) {
    if (const auto bytes = ReadWholeFile(UnitsFilePath(paths)))
        DecodeUnits(*bytes, settings);
    else
        SetUnitsDefaults(settings);
}

FileResult SaveUnits(const Paths& paths, const Settings& settings) {
    if (auto made = EnsureFolder(paths.Root()); !made) return made;
    return WriteFileAtomic(UnitsFilePath(paths), EncodeUnits(settings));
}

}  // namespace qv
