// qvn-cli trend --plant P --line L --bodymaker B [--csv|--json] [--png FILE |
// --pdf FILE] [--size WxH] [--root DIR]: the history of one bodymaker, the
// figures of every measurement in its database folder, oldest first.

#include <charconv>
#include <iostream>
#include <sstream>

#include "cli/cli_args.h"
#include "cli/cli_gui.h"
#include "cli/cli_root.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "database/database_paths.h"
#include "model/units_file.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/print_job.h"
#include "platform/qt/encoded_file.h"
#include "platform/qt/qt_print_document.h"
#include "trend/qt/trend_render.h"

namespace qv::cli {

namespace {

// Local time to the minute, so the same file can show a different hour on a machine in another
// time zone.
std::string TimeText(std::int64_t t) {
    return FormatDateTime(LocalDateTimeOf(t), "%Y-%m-%d %H:%M");
}

// A figure that could not be given is written as null and keeps its key, so it cannot be mistaken
// for a measured 0.
void Figure(JsonWriter& json, std::string_view key, const std::optional<float>& v) {
    json.Key(key);
    if (v)
        json.Value(*v);
    else
        json.Null();
}

// Entries are written in the order the history holds them; nothing is sorted here. Unreadable
// files are listed by name, and both arrays are present even when empty.
void WriteJson(std::ostream& out, const fs::path& folder, const BodymakerHistory& h) {
    JsonWriter json(out);
    json.BeginObject();
    json.Field("Folder", folder.string());
    json.Key("Unreadable").BeginArray();
    for (const std::string& name : h.unreadable) json.Value(name);
    json.EndArray();
    json.Key("Measurements").BeginArray();
    for (const HistoryEntry& e : h.entries) {
        const HistoryFigures& f = e.figures;
        json.BeginObject();
        json.Field("FileName", e.fileName);
        json.Field("CaptureTime", TimeText(e.captureTime));
        json.Field("TimeFromFile", e.timeFromFile);
        json.Field("Position", e.position);
        json.Field("PositionName", e.positionName);
        json.Field("MakingCans", e.makingCans);
        json.Field("SpeedCpm", static_cast<int>(f.speedCpm));
        Figure(json, "ToolpackFirst", f.toolpackFirst);
        Figure(json, "ToolpackLast", f.toolpackLast);
        Figure(json, "Drift", f.drift);
        Figure(json, "ForwardReturnShift", f.shift);
        Figure(json, "DomeAverage", f.domeAverage);
        Figure(json, "DomeWorstStroke", f.domeWorst);
        json.Field("Comments", e.comments);
        json.Field("AdditionalInfo", e.additionalInfo);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    json.Finish();
}

// RFC 4180: a field with a comma, quote or line break is quoted, quotes doubled.
std::string CsvField(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string out = "\"";
    // Each quote becomes two and the rest is copied. For example, the text 5" die, new has a comma
    // and a quote, so it comes out as "5"" die, new" with the outer quotes added.
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string CsvFigure(const std::optional<float>& v) {
    // A missing figure leaves an empty cell, not 0. Present ones get the stream's default six
    // significant digits, so 1.234567 is written as 1.23457.
    if (!v) return "";
    std::ostringstream s;
    s << *v;
    return s.str();
}

// The header and the row below are kept in step by hand: both have 14 columns in the same order,
// and a new column must go into both at the same place. Free text passes through CsvField; the
// time and the numbers need no quoting. Lines end in CR LF, as RFC 4180 has it.
void WriteCsv(std::ostream& out, const BodymakerHistory& h) {
    out << "file,captured,position,position name,making cans,speed (cpm),"
           "tool-pack first (thou),tool-pack last (thou),drift (thou),"
           "forward-return shift (thou),dome average (thou),dome worst stroke (thou),"
           "comments,additional info\r\n";
    for (const HistoryEntry& e : h.entries) {
        const HistoryFigures& f = e.figures;
        out << CsvField(e.fileName) << ',' << TimeText(e.captureTime) << ',' << e.position << ','
            << CsvField(e.positionName) << ',' << (e.makingCans ? 1 : 0) << ',' << f.speedCpm << ','
            << CsvFigure(f.toolpackFirst) << ',' << CsvFigure(f.toolpackLast) << ','
            << CsvFigure(f.drift) << ',' << CsvFigure(f.shift) << ',' << CsvFigure(f.domeAverage)
            << ',' << CsvFigure(f.domeWorst) << ',' << CsvField(e.comments) << ','
            << CsvField(e.additionalInfo) << "\r\n";
    }
}

// Requires the option to be given, even if blank. A real name is checked because it becomes part
// of a folder path; a blank one, for a level not in use, skips that check. RunTrend then refuses a
// blank bodymaker itself.
std::string Level(const CliArgs& a, const char* name) {
    const auto value = a.Option(name);
    if (!value)
        throw UsageError(std::string("--") + name + " is needed (\" \" for a level not used)");
    if (IsRealLevel(*value))
        if (const auto why = CheckTypedName(*value))
            throw UsageError(std::string("--") + name + ": " + *why);
    return *value;
}

Size SizeOf(const CliArgs& a) {
    const auto size = a.Option("size");
    if (!size) return kTrendPageSize;
    // Either case of x separates the numbers: "1200X800" splits at index 4 into 1200 and 800.
    const std::size_t x = size->find_first_of("xX");
    const auto number = [&](std::string_view text) {
        long v = 0;
        // from_chars stops at the first character that is no digit, so the end is compared too:
        // "800px" stops at the p and is refused, and in "800x600x2" the second part "600x2" fails
        // the same way. Empty text sets an error code.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || end != text.data() + text.size() || v < 400 || v > 10000)
            throw UsageError("--size takes WxH, from 400x300 to 10000x10000");
        return static_cast<int>(v);
    };
    if (x == std::string::npos) throw UsageError("--size takes WxH, from 400x300 to 10000x10000");
    const int w = number(std::string_view(*size).substr(0, x));
    const int h = number(std::string_view(*size).substr(x + 1));
    if (h < 300) throw UsageError("--size takes WxH, from 400x300 to 10000x10000");
    return Size{w, h};
}

void WritePng(const std::string& path, const TrendPage& page, Size size) {
    // Qt must have its application object before the image is drawn, and it stays alive until the
    // function returns. The picture is drawn and encoded in memory before the file is written, so
    // no file is touched while drawing.
    const auto app = MakeGuiApplication();
    if (const auto written = WriteEncodedFile(path, EncodePng(RenderTrendImage(page, size)));
        !written)
        throw std::runtime_error(written.error);
}

// The printed page, A4 landscape.
void WritePdf(const std::string& path, const TrendPage& page) {
    const auto app = MakeGuiApplication();
    PdfFileDocument pdf(
        path, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    PrintState state;
    const std::string failure = PrintOnePage(pdf, state, [&](Dc& dc) {
        // The page size is taken from the state as the callback runs, not before PrintOnePage is
        // called, when the state still holds its defaults.
        DrawPrintedTrendPage(dc, page, Size{state.PageWidth, state.PageHeight});
    });
    if (!failure.empty()) throw std::runtime_error(failure);
}

}  // namespace

int RunTrend(const Args& args) {
    const CliArgs a(args, {"root", "plant", "line", "bodymaker", "png", "pdf", "size"},
                    {"csv", "json"});
    // These checks need no disk access, so a contradictory command line is refused before the
    // database is looked at.
    if (!a.Positional().empty()) throw UsageError("trend takes no file; name the bodymaker");
    if (a.Flag("csv") && a.Flag("json")) throw UsageError("give --csv or --json, not both");
    if (a.Option("png") && a.Option("pdf")) throw UsageError("give --png or --pdf, not both");
    const CliPaths where = CliPathsOf(a);
    const std::string plant = Level(a, "plant"), line = Level(a, "line"),
                      bodymaker = Level(a, "bodymaker");
    if (!IsRealLevel(bodymaker)) throw UsageError("--bodymaker must name a folder");
    const fs::path folder = LevelFolder(where.dataFolder, plant, line, bodymaker);
    std::error_code ec;
    // A folder that is missing and one that cannot be examined are both reported by this message,
    // since the error code overload returns false for each.
    if (!fs::is_directory(folder, ec))
        throw std::runtime_error("no bodymaker folder \"" + folder.string() + "\"");

    Settings settings;
    LoadUnits(where.paths, settings);
    TrendPage page;
    // Read once; the table on standard output and the picture or PDF draw on this same page, so
    // they agree even if files arrive meanwhile.
    page.history = ReadBodymakerHistory(folder, where.siteProfile);
    page.location = TrendLocation(plant, line, bodymaker);
    page.options = TrendOptionsOf(settings);
    // Skipped files are told on standard error, which keeps standard output clean for a program
    // reading the CSV or JSON. They do not change the exit code.
    for (const std::string& name : page.history.unreadable)
        std::cerr << "qvn-cli trend: skipped \"" << name
                  << "\": not a data file that can be read\n";
    // An empty history is a warning and not a failure: the CSV is then its header line alone, and
    // the JSON has an empty Measurements array.
    if (page.history.entries.empty())
        std::cerr << "qvn-cli trend: \"" << folder.string()
                  << "\" holds no data file that can be read\n";

    // JSON is the default only when no picture is asked for. With --png or --pdf alone nothing
    // goes to standard output; adding --csv or --json gives both. For example, "--png t.png"
    // writes just the picture, while "--png t.png --csv" also prints the table.
    if (a.Flag("csv"))
        WriteCsv(std::cout, page.history);
    else if (!a.Option("png") && !a.Option("pdf"))
        WriteJson(std::cout, folder, page.history);
    else if (a.Flag("json"))
        WriteJson(std::cout, folder, page.history);
    // The size applies to the picture; the PDF has a fixed A4 landscape page.
    if (const auto png = a.Option("png")) WritePng(*png, page, SizeOf(a));
    if (const auto pdf = a.Option("pdf")) WritePdf(*pdf, page);
    return 0;
}

}  // namespace qv::cli
