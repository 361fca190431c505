/*
 * Reads and writes the calibration files and keeps the set-up names and the calibration in memory
 * in step with them. Files live in the calibration root or, when a gauge ring is named, in a
 * folder of that name below it; GaugeRingFolder makes that choice. Start-up replaces an unusable
 * gain with a default and writes the default file, while a reload after set-up only reports it.
 * Names are checked before they become paths, and an absent folder travels through the helpers as
 * an empty optional: reads then find nothing and writes fail with a text.
 */
#include "calibration/calibration_store.h"

#include "calibration/calibration_files.h"
#include "platform/binio.h"

namespace qv {

namespace {

constexpr const char* kDatumFile = "datum.inf";
constexpr const char* kCompensationFile = "compensation.inf";
constexpr const char* kLastZeroFile = "last.zcd";
constexpr const char* kGainExtension = ".cal";

// Gives the compensation start-up uses when the root has no readable compensation file. The values
// are horizontal fixture, vertical fixture and wear bars, in that order; profile 1, for example,
// gives 0.2, 0 and about -1.06. Profiles not listed get the default values.
CompensationFile SiteCompensation(int siteProfile) {
    switch (siteProfile) {
        case 1:
            return {0.2, 0.0, -1.5 * 0.707};
        case 2:
            return {0.0, 0.5, 0.0};
        case 5:
            return {0.3, 0.15, 0.0};
        case 6:
            return {0.0, 0.0, -0.6 * 0.707};
        default:
            return {};
    }
}

std::optional<fs::path> GainFilePath(const fs::path& folder, std::string_view name) {
    // CheckTypedName returns something when it refuses a name, so a refused name never becomes
    // part of a path. An accepted one such as "Default Ram" becomes "Default Ram.cal".
    if (CheckTypedName(name)) return std::nullopt;
    return folder / (std::string(name) + kGainExtension);
}

// A gain file read: the gain, or none (missing or too short to hold one);
// `damaged` when it holds a gain no measurement can use.
struct GainRead {
    std::optional<float> gain;
    bool damaged = false;
};

// A missing folder, a refused name and a missing or undecodable file all come back as no gain with
// `damaged` false. Callers depend on the difference: ReloadAfterSetUp looks in the root for a
// missing gain but not for a damaged one.
GainRead ReadGain(const std::optional<fs::path>& folder, std::string_view name) {
    if (!folder) return {};
    const auto path = GainFilePath(*folder, name);
    if (!path) return {};
    const auto bytes = ReadWholeFile(*path);
    const auto gain = bytes ? DecodeGain(*bytes) : std::nullopt;
    if (gain && !IsUsableGain(*gain)) return {std::nullopt, true};
    return {gain};
}

std::string DamagedGainText(std::string_view name) {
    return "The gain calibration file \"" + std::string(name) + kGainExtension +
           "\" holds no valid gain (not a number, infinite or negative).";
}

FileResult WriteGainInto(const std::optional<fs::path>& folder, std::string_view name, float gain) {
    const auto path = folder ? GainFilePath(*folder, name) : std::nullopt;
    if (!path)
        return FileResult::Failed("The gain calibration \"" + std::string(name) +
                                  "\" cannot be written: its name or folder is not valid");
    return WriteFileAtomic(*path, EncodeGain(gain));
}

FileResult WriteInto(const std::optional<fs::path>& folder, const char* file, const Bytes& bytes) {
    if (!folder)
        return FileResult::Failed(std::string("Cannot write \"") + file +
                                  "\": the gauge ring name is not a valid folder name");
    return WriteFileAtomic(*folder / file, bytes);
}

// Treats a missing file and one that `decode` rejects alike. `decode` must itself return an
// optional, since its result is passed straight on.
template <typename T, typename Decode>
std::optional<T> ReadFrom(const std::optional<fs::path>& folder, const char* file, Decode decode) {
    if (!folder) return std::nullopt;
    const auto bytes = ReadWholeFile(*folder / file);
    return bytes ? decode(*bytes) : std::nullopt;
}

// Missing or unreadable: zero datums, both codes 0.
void ReadDatum(const std::optional<fs::path>& folder, GaugeCalibration& c) {
    const auto d = ReadFrom<DatumFile>(folder, kDatumFile, DecodeDatum);
    if (!d) {
        c.horizontalDatum = c.verticalDatum = 0.0;
        c.calibratedWearBars = c.calibratedOrientation = 0;
        return;
    }
    c.horizontalDatum = d->horizontalDatum;
    c.verticalDatum = d->verticalDatum;
    c.calibratedWearBars = d->calibratedWearBars;
    // A datum file may hold no orientation; the value already in memory then stays, unlike with a
    // missing file, where it becomes 0.
    if (d->calibratedOrientation) c.calibratedOrientation = *d->calibratedOrientation;
}

void SetCompensation(GaugeCalibration& c, const CompensationFile& f) {
    c.fixtureHorizontal = f.fixtureHorizontal;
    c.fixtureVertical = f.fixtureVertical;
    c.wearBarCompensation = f.wearBarCompensation;
}

// `rootDefaults`: the values a missing file gives in the calibration root; a
// missing file in a gauge ring folder leaves the values as they are.
void ReadCompensation(const std::optional<fs::path>& folder, bool isRoot,
                      const CompensationFile& rootDefaults, GaugeCalibration& c) {
    if (const auto f = ReadFrom<CompensationFile>(folder, kCompensationFile, DecodeCompensation))
        SetCompensation(c, *f);
    else if (isRoot)
        SetCompensation(c, rootDefaults);
}

// Returns a reference, so callers assign through it and one piece of code serves both ram and
// punch.
float& GainOf(GaugeCalibration& c, GainKind kind) {
    return kind == GainKind::Punch ? c.punchGain : c.ramGain;
}

std::array<char, 50>& NameOf(SetupFile& s, GainKind kind) {
    return kind == GainKind::Punch ? s.PunchCalibrationName : s.RamCalibrationName;
}

// Leaves a gain in place whatever happens: the named file's if usable, otherwise the default, with
// the set-up renamed to match. A failed result is therefore a message for the user and does not
// mean that no gain was set.
FileResult LoadGainAtStartUp(const fs::path& folder, GainKind kind, SetupFile& setup,
                             GaugeCalibration& calibration) {
    float& gain = GainOf(calibration, kind);
    // Copied before SetText replaces the field, because the message about a damaged file needs the
    // old name.
    const std::string name = TextOf(NameOf(setup, kind));
    const GainRead read = ReadGain(folder, name);
    if (read.gain) {
        gain = *read.gain;
        return FileResult::Ok();
    }
    // A missing gain file, or a damaged one, gives way to the default.
    gain = DefaultGain(kind);
    SetText(NameOf(setup, kind), DefaultGainName(kind));
    const FileResult written = WriteGainInto(folder, DefaultGainName(kind), gain);
    // Reads the file back so that memory holds what the next start will read. If the write failed,
    // the built-in default stays in use.
    if (written)
        if (const auto g = ReadGain(folder, DefaultGainName(kind)).gain) gain = *g;
    // A gain file that was merely missing is no error once the default is written; a damaged one
    // is reported even then.
    if (!read.damaged) return written;
    std::string text = DamagedGainText(name) + " The default gain is used.";
    if (!written) text += "\n" + written.error;
    return FileResult::Failed(text);
}

}  // namespace

const char* DefaultGainName(GainKind kind) {
    return kind == GainKind::Punch ? "Default Punch" : "Default Ram";
}

float DefaultGain(GainKind kind) {
    return kind == GainKind::Punch ? 0.159f : 0.113f;
}

// An empty name means the root, a refused name gives nothing. Whether the folder exists is not
// checked here.
std::optional<fs::path> GaugeRingFolder(const Paths& paths, std::string_view gaugeRingName) {
    if (gaugeRingName.empty()) return paths.CalibrationFolder();
    if (CheckTypedName(gaugeRingName)) return std::nullopt;
    return paths.CalibrationFolder() / std::string(gaugeRingName);
}

// Loads everything for the ring named in the set-up. If that ring's folder is gone or its name is
// refused, the name is cleared in memory and the root is used instead.
FileResult LoadAtStartUp(const Paths& paths, int siteProfile, SetupFile& setup,
                         GaugeCalibration& calibration) {
    fs::path folder = paths.CalibrationFolder();
    if (const std::string ring = TextOf(setup.GaugeRingName); !ring.empty()) {
        const auto ringFolder = GaugeRingFolder(paths, ring);
        std::error_code ec;
        // The error code overload keeps an unreachable disk from throwing; it then counts as no
        // folder.
        if (ringFolder && fs::is_directory(*ringFolder, ec))
            folder = *ringFolder;
        else
            setup.GaugeRingName.fill('\0');
    }
    // Worked out after the name may have been cleared, so a fallback to the root also gets the
    // root's site defaults.
    const bool isRoot = TextOf(setup.GaugeRingName).empty();

    ReadDatum(folder, calibration);
    ReadCompensation(folder, isRoot, SiteCompensation(siteProfile), calibration);
    FileResult result = LoadGainAtStartUp(folder, GainKind::Ram, setup, calibration);
    const FileResult punch = LoadGainAtStartUp(folder, GainKind::Punch, setup, calibration);
    // Both gains are loaded even if the first fails; the ram failure, if there is one, is the
    // result returned.
    return result ? punch : result;
}

// Takes over the names chosen in the set-up and loads their files. Unlike start-up it writes
// nothing and puts no default in place: a gain that can't be read keeps its value in memory and is
// named in the result.
FileResult ReloadAfterSetUp(const Paths& paths, const CalibrationNames& names, SetupFile& setup,
                            GaugeCalibration& calibration) {
    SetText(setup.GaugeRingName, names.gaugeRing);
    SetText(setup.RamCalibrationName, names.ramCalibration);
    SetText(setup.PunchCalibrationName, names.punchCalibration);
    // The ring name is read back from its set-up field, so the folder follows what is actually
    // stored there.
    const std::string ring = TextOf(setup.GaugeRingName);
    const auto folder = GaugeRingFolder(paths, ring);

    ReadDatum(folder, calibration);
    // No site profile is used here: a root without a compensation file gets the default values,
    // not those of SiteCompensation.
    ReadCompensation(folder, ring.empty(), CompensationFile{}, calibration);

    std::string missing;
    for (const GainKind kind : {GainKind::Ram, GainKind::Punch}) {
        const std::string name = TextOf(NameOf(setup, kind));
        GainRead read = ReadGain(folder, name);
        // A gain missing from the ring's folder may come from the root. A damaged one is not
        // replaced this way, so the user hears about it.
        if (!read.gain && !read.damaged) read = ReadGain(paths.CalibrationFolder(), name);
        if (read.gain) {
            GainOf(calibration, kind) = *read.gain;
            continue;
        }
        // Problems are gathered one per line, so a bad ram gain does not hide a bad punch gain.
        if (!missing.empty()) missing += '\n';
        if (read.damaged)
            missing += DamagedGainText(name);
        else
            missing += "The gain calibration file \"" + name + kGainExtension +
                       "\" is in neither \"" + (folder ? folder->string() : ring) + "\" nor \"" +
                       paths.CalibrationFolder().string() + "\".";
    }
    return missing.empty() ? FileResult::Ok() : FileResult::Failed(missing);
}

// The wear-bar position comes from the set-up and the orientation from the caller; the codes held
// in `calibration` are not written. The datums must already be valid for that pair.
FileResult WriteDatum(const Paths& paths, const SetupFile& setup,
                      const GaugeCalibration& calibration, std::int16_t orientation) {
    return WriteInto(GaugeRingFolder(paths, TextOf(setup.GaugeRingName)), kDatumFile,
                     EncodeDatum(calibration.horizontalDatum, calibration.verticalDatum,
                                 setup.WearBarPosition, orientation));
}

FileResult WriteCompensation(const Paths& paths, const SetupFile& setup,
                             const GaugeCalibration& c) {
    return WriteInto(
        GaugeRingFolder(paths, TextOf(setup.GaugeRingName)), kCompensationFile,
        EncodeCompensation({c.fixtureHorizontal, c.fixtureVertical, c.wearBarCompensation}));
}

FileResult StampLastZero(const Paths& paths, const SetupFile& setup, Clock& clock) {
    return WriteInto(GaugeRingFolder(paths, TextOf(setup.GaugeRingName)), kLastZeroFile,
                     EncodeLastZero(static_cast<std::int32_t>(clock.UnixSeconds())));
}

std::int64_t ZeroCalibrationAge(const Paths& paths, const SetupFile& setup, Clock& clock) {
    const auto stamp = ReadFrom<std::int32_t>(GaugeRingFolder(paths, TextOf(setup.GaugeRingName)),
                                              kLastZeroFile, DecodeLastZero);
    // With no readable stamp the time counts as 0, so the calibration appears extremely old rather
    // than fresh. A stamp of 1000 read at 4600 gives an age of 3600 seconds.
    return clock.UnixSeconds() - stamp.value_or(0);
}

FileResult WriteGainFile(const Paths& paths, const SetupFile& setup, std::string_view name,
                         float gain) {
    return WriteGainInto(GaugeRingFolder(paths, TextOf(setup.GaugeRingName)), name, gain);
}

FileResult WriteDefaultGainFile(const Paths& paths, const SetupFile& setup, GainKind kind) {
    return WriteGainFile(paths, setup, DefaultGainName(kind), DefaultGain(kind));
}

FileResult CreateGaugeRing(const Paths& paths, std::string_view name, std::int16_t wearBars,
                           std::int16_t orientation) {
    // An empty name is refused here because GaugeRingFolder would take it to mean the root.
    const auto folder = name.empty() ? std::nullopt : GaugeRingFolder(paths, name);
    if (!folder)
        return FileResult::Failed("\"" + std::string(name) + "\" cannot be a gauge ring name");
    std::error_code ec;
    // create_directory returns false without an error when the folder already exists, so an
    // existing ring is reported as a failure and its files are not overwritten. It makes one level
    // only; the calibration root must be there.
    if (!fs::create_directory(*folder, ec) || ec)
        return FileResult::Failed("Cannot create the folder \"" + folder->string() + "\"");
    if (auto r =
            WriteFileAtomic(*folder / kDatumFile, EncodeDatum(0.0, 0.0, wearBars, orientation));
        !r)
        return r;
    // Without this file, loading the new ring would keep the compensation of whichever ring was in
    // memory before.
    return WriteFileAtomic(*folder / kCompensationFile, EncodeCompensation({}));
}

std::vector<std::string> ListGainFiles(const Paths& paths, const SetupFile& setup) {
    const auto folder = GaugeRingFolder(paths, TextOf(setup.GaugeRingName));
    if (!folder) return {};
    std::vector<std::string> names;
    // Only the exact extension: a name is listed when its gain file can be opened.
    const std::string_view ext = kGainExtension;
    for (const auto& file : ListFiles(*folder, ext))
        if (file.size() > ext.size() && file.ends_with(ext))
            names.push_back(file.substr(0, file.size() - ext.size()));
    return names;
}

}  // namespace qv
