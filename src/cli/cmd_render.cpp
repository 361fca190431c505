// qvn-cli render FILE.dat [--left LEFT.dat] [--view 0|1|2] [--part 0|1|2]
// [--size WxH] [--metric] --out OUT.png|OUT.pdf [--root DIR]: the main view
// of a data file (or, with --left, the split screen of two) as an image of
// the drawing area or as the printed page.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_gui.h"
#include "cli/cli_root.h"
#include "cli/commands.h"
#include "display/qt/view_render.h"
#include "display/view_input.h"
#include "model/screen_geometry.h"
#include "model/units_file.h"
#include "platform/qt/encoded_file.h"
#include "platform/scripted_ui.h"
#include "record/quorv_doc.h"

namespace qv::cli {

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

DrawArea AreaOf(const CliArgs& args) {
    const auto size = args.Option("size");
    if (!size) return DrawAreaOf(ScreenGeometry{});
    const std::string_view text = *size;
    const std::size_t x = text.find_first_of("xX");
    const auto w = x == text.npos ? std::nullopt : ParseWholeNumber(text.substr(0, x), 200, 10000);
    const auto h = x == text.npos ? std::nullopt : ParseWholeNumber(text.substr(x + 1), 150, 10000);
    if (!w || !h) throw UsageError("--size takes WxH, from 200x150 to 10000x10000");
    return DrawAreaOfSize(static_cast<int>(*w), static_cast<int>(*h));
}

void Open(CQuorvDoc& doc, ScriptedUi& ui, int side, const std::string& path) {
    doc.state.ActiveSide = side;
    if (!doc.OnOpenDocument(path)) {
        std::string why = "cannot read \"" + path + "\"";
        // The box the document showed, on one line.
        if (!ui.shown.empty())
            for (std::string text : ui.shown.back().texts) {
                std::replace(text.begin(), text.end(), '\n', ' ');
                why += (why.back() == '"' ? ": " : " ") + text;
            }
        throw std::runtime_error(why);
    }
}

}  // namespace

int RunRender(const Args& args) {
    const CliArgs parsed(args, {"left", "view", "part", "size", "out", "root"}, {"metric"});
    const std::string& file = parsed.Required(0, "FILE.dat");
    if (parsed.Positional().size() > 1)
        throw UsageError("render takes one file (and --left for a second)");
    const auto out = parsed.Option("out");
    if (!out) throw UsageError("--out OUT.png or OUT.pdf is required");
    const bool pdf = EndsWith(*out, ".pdf");
    if (!pdf && !EndsWith(*out, ".png")) throw UsageError("--out must end in .png or .pdf");
    const DrawArea area = AreaOf(parsed);

    const CliPaths root = CliPathsOf(parsed);
    Settings settings;
    LoadUnits(root.paths, settings);
    settings.SiteProfile = root.siteProfile;
    if (parsed.Flag("metric")) settings.Units = 0;

    ScriptedUi ui;
    CQuorvDoc doc(ui, settings);
    doc.OnNewDocument();
    const auto left = parsed.Option("left");
    doc.state.SplitScreen = left ? 1 : 0;
    if (left) Open(doc, ui, 1, *left);
    Open(doc, ui, 0, file);
    if (const auto view = parsed.IntOption("view", 0, 2))
        doc.state.ViewOption = static_cast<int>(*view);
    if (const auto part = parsed.IntOption("part", 0, 2))
        doc.state.SplitPart = static_cast<int>(*part);

    const auto app = MakeGuiApplication();
    GraphState state;
    const ViewInput input = ViewInputOf(doc);
    // Drawn in memory, then written atomically: a failed write keeps the old
    // file and is reported.
    const std::string error =
        pdf ? WriteViewPdf(*out, input, area, settings, state)
            : WriteEncodedFile(*out, EncodePng(RenderViewImage(input, area, settings, state)))
                  .error;
    if (!error.empty()) throw std::runtime_error(error);
    return 0;
}

}  // namespace qv::cli
