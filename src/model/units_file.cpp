#include "model/units_file.h"

namespace qv {

namespace {

// Reads one 4-byte field when the file still holds it whole.
class FieldReader {
  public:
    explicit FieldReader(std::span<const std::uint8_t> bytes) : r_(bytes) {}

    bool Int(std::int32_t& field) {
        if (r_.remaining() < 4) return false;
        field = r_.i32();
        return true;
    }
    bool Float(float& field) {
        if (r_.remaining() < 4) return false;
        field = r_.f32();
        return true;
    }
    ByteReader& reader() { return r_; }

  private:
    ByteReader r_;
};

}  // namespace

void SetUnitsDefaults(Settings& s) {
    const Settings d;
    s.Units = d.Units;
    s.ShowMarkers = d.ShowMarkers;
    s.ZeroingMethod = d.ZeroingMethod;
    s.FastBodymaker = d.FastBodymaker;
    s.AlarmForwardStroke = d.AlarmForwardStroke;
    s.AlarmDomeStation = d.AlarmDomeStation;
    s.AlarmStaticToolpack = d.AlarmStaticToolpack;
    s.DataFolder = d.DataFolder;
    s.HardwareType = d.HardwareType;
    s.BoardNumber = d.BoardNumber;
    s.AlarmReturnStroke = d.AlarmReturnStroke;
    s.ToolpackAdjustMethod = d.ToolpackAdjustMethod;
    s.AutoStop = d.AutoStop;
    s.AutoStopSeconds = d.AutoStopSeconds;
}

void DecodeUnits(std::span<const std::uint8_t> bytes, Settings& s) {
    SetUnitsDefaults(s);
    // The only field whose lacking-field default differs from the no-file one.
    s.HardwareType = 0;

    FieldReader f(bytes);
    if (!(f.Int(s.Units) && f.Int(s.ShowMarkers) && f.Int(s.ZeroingMethod) &&
          f.Int(s.FastBodymaker) && f.Float(s.AlarmForwardStroke) && f.Float(s.AlarmDomeStation) &&
          f.Float(s.AlarmStaticToolpack)))
        return;

    std::int32_t n = 0;
    if (!f.Int(n) || n < 0 || static_cast<std::size_t>(n) > f.reader().remaining()) return;
    const std::string folder = f.reader().text(static_cast<std::size_t>(n));
    if (!folder.empty()) s.DataFolder = folder;

    f.Int(s.HardwareType) && f.Int(s.BoardNumber) && f.Float(s.AlarmReturnStroke) &&
        f.Int(s.ToolpackAdjustMethod) && f.Int(s.AutoStop) && f.Int(s.AutoStopSeconds);
}

Bytes EncodeUnits(const Settings& s) {
    ByteWriter w;
    w.i32(s.Units);
    w.i32(s.ShowMarkers);
    w.i32(s.ZeroingMethod);
    w.i32(s.FastBodymaker);
    w.f32(s.AlarmForwardStroke);
    w.f32(s.AlarmDomeStation);
    w.f32(s.AlarmStaticToolpack);
    const std::size_t n = s.DataFolder.size() + 1;
    w.i32(static_cast<std::int32_t>(n));
    w.text(s.DataFolder, n);
    w.i32(s.HardwareType);
    w.i32(s.BoardNumber);
    w.f32(s.AlarmReturnStroke);
    w.i32(s.ToolpackAdjustMethod);
    w.i32(s.AutoStop);
    w.i32(s.AutoStopSeconds);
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
