// qvn-cli static dump FILE.stm | static save --plant P --line L --bodymaker B
// --position N [--root DIR] [--hardware usb|pccard] | static render FILE.stm
// --out OUT.png|OUT.pdf [--metric] [--limit THOU]: static measurement files
// decoded as JSON, a reading of the stand-in machine saved as SAVE saves it,
// and the viewer's printed page.

#include <iostream>
#include <stdexcept>

#include "acquisition/usb_acquisition.h"
#include "cli/cli_args.h"
#include "cli/cli_gui.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/measure_session.h"
#include "platform/files.h"
#include "platform/print_job.h"
#include "platform/qt/qt_print_document.h"
#include "static/static_headless.h"
#include "static/static_names.h"
#include "static/static_viewer_paint.h"

namespace qv::cli {

namespace {

// Turns an unreadable file into an exception, so callers can use the result without a check.
StaticFile ReadInput(const std::string& path) {
    const auto file = ReadStaticFile(path);
    if (!file) throw std::runtime_error("cannot read \"" + path + "\"");
    return *file;
}

// The index counts through the points of all positions together; PositionOfPoint finds which
// position it belongs to. It must be a valid index into file.points, as nothing here checks it.
void WritePoint(JsonWriter& json, const StaticFile& file, int i) {
    const StaticPoint& p = file.points[static_cast<std::size_t>(i)];
    json.BeginObject()
        .Field("position", kStaticPositionNames[PositionOfPoint(file, i)])
        .Field("time", TextOf(p.time))
        .Field("rawVertical", p.rawVertical)
        .Field("horizontal", p.horizontal)
        .EndObject();
}

int Dump(const Args& args) {
    const CliArgs parsed(args, {}, {});
    // The verb "dump" is still in the arguments as positional 0, so the file is number 1.
    const std::string& path = parsed.Required(1, "FILE.stm");
    const StaticFile file = ReadInput(path);
    JsonWriter json(std::cout);
    json.BeginObject().Field("marker", file.marker).Key("counts").BeginArray();
    for (const auto c : file.counts) json.Value(c);
    json.EndArray().Key("points").BeginArray();
    for (int i = 0; i < file.Total(); ++i) WritePoint(json, file, i);
    json.EndArray().EndObject().Finish();
    return 0;
}

// Accepts a position's name or its index written in plain digits. The comparison is exact, so
// "stripper" and "01" are both refused.
int PositionIndex(const std::string& text) {
    for (int i = 0; i < kStaticPositions; ++i)
        if (text == kStaticPositionNames[i] || text == std::to_string(i)) return i;
    throw UsageError("--position takes 0..5 or Redraw, 1st, 2nd, 3rd, 4th, Stripper");
}

int Save(const Args& args) {
    // A copy, because the shared measure options must not gain the names that belong to this
    // command alone.
    std::set<std::string> valued = kMeasureOptions;
    valued.insert({"plant", "line", "bodymaker"});
    const CliArgs parsed(args, valued, {});
    if (parsed.Positional().size() > 1) throw UsageError("static save takes no file");
    HeadlessStaticSave request;
    // A level left out is an error, while one not in use is given as a blank, so a forgotten
    // option cannot pass for an unused level.
    const auto level = [&](const char* name) {
        const auto value = parsed.Option(name);
        if (!value) throw UsageError(std::string("--") + name + " is required (\" \" when unused)");
        return *value;
    };
    request.plant = level("plant");
    request.line = level("line");
    request.bodymaker = level("bodymaker");
    const auto position = parsed.Option("position");
    if (!position) throw UsageError("--position N is required");
    request.position = PositionIndex(*position);
    // Plant and line may be blank, but the bodymaker must be a real name.
    if (!IsRealLevel(request.bodymaker)) throw UsageError("--bodymaker names the bodymaker");

    const auto session = OpenMeasureSession(parsed, false);
    AppState& app = *session->state;
    const Settings& s = app.settings;
    // The USB check runs for hardware type 1 alone; the && skips it for other types, which go
    // straight on to the reading. It comes before the save, so undetected hardware leaves no file
    // behind.
    if (s.HardwareType == 1 &&
        !CheckUsbHardware(app.acquisition, app.ui, s.BoardNumber, s.FastBodymaker != 0, false))
        throw std::runtime_error("Hardware not detected");
    const StaticContext context{app.settings,    app.setup,    app.calibration,
                                app.acquisition, app.database, app.paths.FromStored(s.DataFolder),
                                app.print,       app.clock,    app.ui};
    app.database = {request.plant, request.line, request.bodymaker};
    const HeadlessStaticOutcome out = SaveStaticReading(context, session->ui, request);
    if (!out.refused.empty()) throw std::runtime_error(out.refused);

    // The file is read back from disk, so the point printed below is the one stored, found by the
    // index the save returned.
    const StaticFile file = ReadInput(out.saved.file.string());
    JsonWriter json(std::cout);
    json.BeginObject()
        .Field("file", out.saved.file.string())
        .Field("index", out.saved.index)
        .Field("overflow", out.saved.overflow)
        .Field("verticalText", out.reading.verticalText)
        .Field("horizontalText", out.reading.horizontalText)
        .Key("point");
    WritePoint(json, file, out.saved.index);
    json.EndObject().Finish();
    return 0;
}

int Render(const Args& args) {
    const CliArgs parsed(args, {"out", "limit"}, {"metric"});
    const std::string& path = parsed.Required(1, "FILE.stm");
    const auto out = parsed.Option("out");
    if (!out) throw UsageError("--out OUT.png|OUT.pdf is required");
    // The ending picks the output format and is compared with case, so "OUT.PDF" is refused.
    if (!out->ends_with(".pdf") && !out->ends_with(".png"))
        throw UsageError("--out must end in .pdf or .png");
    StaticViewData data;
    data.file = ReadInput(path);
    // Bodymaker and date are taken from the file's name and not from its contents, so a renamed
    // file can print with different headings. The folder part is cut off first.
    const std::string name = fs::path(path).filename().string();
    data.bodymaker = StaticBodymakerOf(name);
    data.dateText = StaticDateText(name);
    data.metric = parsed.Flag("metric");
    if (const auto limit = parsed.Option("limit")) {
        try {
            // Throws for text that is no number and for one too large for a float; both become the
            // same usage error.
            data.alarmLimit = std::stof(*limit);
        } catch (const std::exception&) {
            throw UsageError("--limit takes a number of thou");
        }
        // Written as a negated range so that NaN, which std::stof accepts and which fails both
        // comparisons, is refused as well.
        if (!(data.alarmLimit >= 0 && data.alarmLimit <= 100))
            throw UsageError("--limit takes 0 to 100 thou");
    }
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    std::unique_ptr<PrintDocument> page;
    if (out->ends_with(".pdf"))
        page = std::make_unique<PdfFileDocument>(*out, a4);
    else
        page = std::make_unique<PngPageDocument>(*out, a4);
    // Qt needs its application object before text can be drawn, and it has to outlive the
    // printing, so it is held in a local until the end of the function.
    const auto app = MakeGuiApplication();
    PrintState print;
    // The page size is read when the callback runs. Reading it before the call would give the
    // defaults of a fresh PrintState.
    const std::string failure = PrintOnePage(*page, print, [&](Dc& dc) {
        PrintStaticPage(dc, print.PageWidth, print.PageHeight, data);
    });
    if (!failure.empty()) throw std::runtime_error(failure);
    return 0;
}

}  // namespace

// Looks at the raw first argument, since each verb accepts its own options and parses them itself.
// The verb must therefore come first: "static --out X.png render F.stm" is refused. The arguments
// are passed on whole, which is why the verbs find their file at positional 1.
int RunStatic(const Args& args) {
    if (args.empty()) throw UsageError("static takes dump, save or render");
    if (args[0] == "dump") return Dump(args);
    if (args[0] == "save") return Save(args);
    if (args[0] == "render") return Render(args);
    throw UsageError("static takes dump, save or render, not \"" + args[0] + "\"");
}

}  // namespace qv::cli
