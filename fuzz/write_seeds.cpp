// Writes the seed corpus of every harness into DIR/<harness>/: the records
// the tests build (a sound run, drift, movement, dome-station faults, the two
// gauge positions) as data files, the files the program writes for a fresh
// installation, hardware.ini as the program writes it with a few of the
// variations the tests use, and names and paths as the program composes them.
// Usage: qv_fuzz_seeds DIR

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/report_fixture.h"
#include "calibration/calibration_files.h"
#include "data_file_pair.h"
#include "database/save_name.h"
#include "hardware/hardware_config.h"
#include "model/preferences_file.h"
#include "model/settings.h"
#include "model/setup_codec.h"
#include "model/setup_name_file.h"
#include "model/units_file.h"
#include "record/data_file.h"
#include "static/static_file.h"
#include "support/record_builder.h"

namespace {

namespace fs = std::filesystem;
using qv::Bytes;

// Set once by main before the seeding functions run; both Seed overloads build their paths below
// it.
fs::path g_out;

// Makes the harness folder on every call, so the seeding functions can run in any order. An
// earlier seed of the same name is replaced, and binary mode keeps line ends and zero bytes as
// given.
void Seed(const std::string& harness, const std::string& name, std::string_view bytes) {
    const fs::path dir = g_out / harness;
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Passes the encoded bytes on as a view with an explicit length, without a copy, so zero bytes
// inside a file do not cut it short.
void Seed(const std::string& harness, const std::string& name, const Bytes& bytes) {
    Seed(harness, name,
         std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Copies byte for byte, zeros included, so that encoded files can be joined as strings in PairOf.
std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The records of the report and display tests, each a file a user may open.
std::vector<std::pair<std::string, qv::MeasurementRecord>> Records() {
    using namespace qv::test;
    // The order of this list matters: DataFiles picks records by index, with sound at 0, drift at
    // 1 and dome at 4. New records belong at the end, or those indices must change too.
    std::vector<std::pair<std::string, qv::MeasurementRecord>> out;
    out.emplace_back("sound", SoundRun());
    // Each variation starts from its own SoundRun, so the changes of one record never add to those
    // of another.
    auto drift = SoundRun();
    SetForwardMeans(drift, {0, 0}, {1.5f, -2.0f});
    out.emplace_back("drift", drift);
    auto movement = SoundRun();
    SetForwardLine(movement, {-2, 1}, {3, -1});
    SetBodymaker(movement, 2, 1);
    out.emplace_back("movement", movement);
    auto vibration = SoundRun();
    SetForwardZigZag(vibration, 0.8f);
    out.emplace_back("vibration", vibration);
    auto dome = SoundRun();
    SetDome(dome, {3, -4}, {3.5f, -4.5f}, 2);
    out.emplace_back("dome", dome);
    out.emplace_back("second_position", RecordBuilder()
                                            .GaugePosition(1, "2nd IRON")
                                            .Marker(120, "die")
                                            .Comments("trial run")
                                            .Location("BM3,  L,  P")
                                            .MakingCans(true)
                                            .Build());
    out.emplace_back("no_doming", RecordBuilder().StrokeCount(3).NoDoming().Build());
    return out;
}

// The die-end record the two-position report tests pair with a sound run at
// the redraw end: 20 degrees later into the stroke, the other position.
qv::MeasurementRecord DieEnd(qv::MeasurementRecord r) {
    // The record is a copy taken by value, so the caller can still use the unchanged one as the
    // right-hand half of the pair.
    r.GaugePositionIndex = 1;
    qv::SetText(r.GaugePositionName, "FINAL DIE");
    r.ForwardWindowStart = 130;
    r.ForwardWindowEnd = 170;
    return r;
}

// Two positions: the left file (record 1, the die end), the separator, the
// right file (record 0).
std::string PairOf(const qv::MeasurementRecord& left, const qv::MeasurementRecord& right) {
    // The separator goes in between the two files as raw text; it is the constant of the shared
    // fuzz header, so the seeds and whatever splits them use one definition.
    return Text(qv::EncodeDataFile(left)) + std::string(qv::fuzz::kPairSeparator) +
           Text(qv::EncodeDataFile(right));
}

void DataFiles() {
    const auto records = Records();
    // Every record goes under the same name to two harnesses, and is encoded once for both.
    for (const auto& [name, record] : records) {
        const Bytes file = qv::EncodeDataFile(record);
        Seed("data_file_fuzz", name + ".dat", file);
        Seed("data_file_use_fuzz", name + ".dat", file);
    }
    // These indices follow the order in which Records adds its entries: 0 is sound, 1 is drift, 4
    // is dome.
    const qv::MeasurementRecord& sound = records[0].second;
    const qv::MeasurementRecord& drift = records[1].second;
    const qv::MeasurementRecord& dome = records[4].second;
    // The first pair sets a record against its own die-end copy; the second joins two different
    // runs, so the halves also disagree in their measurements.
    Seed("data_file_use_fuzz", "pair_sound.dat", PairOf(DieEnd(sound), sound));
    Seed("data_file_use_fuzz", "pair_drift_dome.dat", PairOf(DieEnd(drift), dome));
}

void SettingsFiles() {
    // Left as constructed, so the seeds hold the default settings.
    const qv::Settings settings;
    Seed("settings_files_fuzz", "units.ini", qv::EncodeUnits(settings));
    Seed("settings_files_fuzz", "preferences.ini", qv::EncodePreferences(settings));
    Seed("settings_files_fuzz", "setupname.ini", qv::EncodeSetupNameFile("Default"));
    Seed("setup_file_fuzz", "Default.stp", qv::EncodeSetup(qv::DefaultSetup()));
}

void CalibrationFiles() {
    // Small values, mostly not zero and of both signs, give the fuzzer fields that differ from an
    // empty file.
    Seed("calibration_files_fuzz", "datum.inf", qv::EncodeDatum(0.25, -0.5, 1, 0));
    Seed("calibration_files_fuzz", "compensation.inf", qv::EncodeCompensation({0.5, -0.3, 0.1}));
    Seed("calibration_files_fuzz", "gain.cal", qv::EncodeGain(0.159f));
    Seed("calibration_files_fuzz", "last.zcd", qv::EncodeLastZero(1'780'000'000));
}

void StaticFiles() {
    qv::StaticFile file;
    file.marker = qv::kVerticalStaticMarker;
    // Fills every position with a point of its own: position 2, for example, gets a raw vertical
    // of -1.0 and a horizontal of 10.0. A reader that mixed up positions would therefore give
    // different values.
    for (int position = 0; position < qv::kStaticPositions; ++position) {
        qv::StaticPoint p;
        qv::SetText(p.time, "08:15");
        p.rawVertical = -0.5f * static_cast<float>(position);
        p.horizontal = 12.0f - static_cast<float>(position);
        qv::InsertStaticPoint(file, position, p);
    }
    Seed("static_file_fuzz", "Static BM1 ~05 Mar 2024.stm", qv::EncodeStaticFile(file));
    // Built by hand, because EncodeStaticFile writes the current layout only. The buffer has
    // exactly the size of the oldest layout and is zero but for bytes 0 and 2.
    qv::Bytes oldest(qv::kOldestStaticFileBytes, 0);
    oldest[0] = oldest[2] = 1;
    Seed("static_file_fuzz", "oldest.stm", oldest);
}

void HardwareIni() {
    qv::HardwareConfig config;
    Seed("hardware_config_fuzz", "default.ini", qv::HardwareConfigText(config));
    // Changes the same object that gave default.ini, so these lines must stay after that seed. The
    // text then differs from the defaults in the board, the state, the fault, the gap and the
    // stall.
    config.usbBoard.reset();
    config.state = qv::MachineState::Cradle;
    config.sensorFault = {3, true};
    config.rangeGapDeg = 12;
    config.stallAfterS = 4;
    Seed("hardware_config_fuzz", "pccard_cradle.ini", qv::HardwareConfigText(config));
    // Gives three keys and a remark line only, unlike the full texts that HardwareConfigText
    // writes.
    Seed("hardware_config_fuzz", "short.ini",
         "# a hand-written file\nspeed_cpm = 300\nsensor_fault = s2_open\nseed = 7\n");
}

void NamesAndPaths() {
    const std::string file = qv::ComposeDataFileName("BM3", "1st IRON", "05/03/24", true, "trial");
    // Cuts the last four characters, the length of a ".dat" ending, because the harness takes a
    // title and not a file name. The composed name must have at least four characters for the
    // subtraction to hold.
    Seed("names_and_paths_fuzz", "title_making_cans", file.substr(0, file.size() - 4));
    const std::string other = qv::ComposeDataFileName("BM12", "2nd IRON", "31.12.99", false, "");
    Seed("names_and_paths_fuzz", "title_plain", other.substr(0, other.size() - 4));
    // The two backslash paths do not start with '/', so the harness checks that they stay below
    // its root; the second also holds a ".." step. The third starts with '/' and is taken as it
    // stands.
    Seed("names_and_paths_fuzz", "stored_root", std::string_view("C:\\Quorvane\\Data Files"));
    Seed("names_and_paths_fuzz", "stored_drive", std::string_view("d:\\plant\\line 2\\..\\BM3"));
    Seed("names_and_paths_fuzz", "stored_native", std::string_view("/srv/quorvane/data"));
    Seed("names_and_paths_fuzz", "typed_name", std::string_view("Line 2 (north)"));
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument is accepted; otherwise nothing is written and the exit code is 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv_fuzz_seeds DIR\n");
        return 2;
    }
    // Must come before the calls below, since each of them writes under this folder.
    g_out = argv[1];
    DataFiles();
    SettingsFiles();
    CalibrationFiles();
    StaticFiles();
    HardwareIni();
    NamesAndPaths();
    return 0;
}
