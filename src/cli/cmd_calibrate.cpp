// qvn-cli calibrate zero --method cradle|bodymaker|known|special [--known-h H
// --known-v V] | calibrate gain --thickness T --name N [--punch|--ram]
// [--replace], both with [--root DIR] [--hardware usb|pccard]: the zero or gain
// calibration of the calibration screen against the simulated gauge ring, the
// dialogs answered by the options; writes the files the program writes and
// prints the gauge calibration as JSON.

#include <cmath>
#include <iostream>
#include <stdexcept>

#include "acquisition/card_search.h"
#include "acquisition/usb_acquisition.h"
#include "app/calibration_command.h"
#include "cli/calibration_answers.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/measure_session.h"

namespace qv::cli {

namespace {

// The fallback is used only when the option is absent; a text that is present but malformed is an
// error.
double NumberOption(const CliArgs& args, const std::string& name, double fallback) {
    const auto text = args.Option(name);
    if (!text) return fallback;
    std::size_t used = 0;
    double v = 0.0;
    try {
        v = std::stod(*text, &used);
    } catch (const std::exception&) {
        // stod throws both for text without a number and for a value out of range; zero sends both
        // to the refusal below.
        used = 0;
    }
    // "1.5mm" stops after 3 of 5 characters and is refused. stod also reads "inf" and "nan", which
    // isfinite turns away.
    if (used == 0 || used != text->size() || !std::isfinite(v))
        throw UsageError("--" + name + " takes a number");
    return v;
}

// Turns the options into the order that CalibrationAnswers works from. An option that belongs to
// the other procedure is refused rather than ignored, so a mistaken command stops before a session
// is opened.
CalibrationOrder OrderOf(const std::string& what, const CliArgs& args) {
    CalibrationOrder order;
    if (what == "zero") {
        const auto method = args.Option("method");
        if (!method) throw UsageError("--method cradle|bodymaker|known|special is required");
        if (*method == "cradle")
            order.run = CalibrationRun::Cradle;
        else if (*method == "bodymaker")
            order.run = CalibrationRun::Bodymaker;
        else if (*method == "known")
            order.run = CalibrationRun::Known;
        else if (*method == "special")
            order.run = CalibrationRun::Special;
        else
            throw UsageError("--method takes cradle, bodymaker, known or special");
        const bool known = order.run == CalibrationRun::Known;
        // Only the known method uses these two values. With it, either may be left out and counts
        // as 0: "--method known --known-h 2" gives horizontal 2 and vertical 0.
        if (!known && (args.Option("known-h") || args.Option("known-v")))
            throw UsageError("--known-h and --known-v go with --method known");
        order.knownHorizontal = NumberOption(args, "known-h", 0.0);
        order.knownVertical = NumberOption(args, "known-v", 0.0);
        // The parser accepts the options of both procedures, so those of the gain calibration have
        // to be turned away here.
        if (args.Option("thickness") || args.Option("name") || args.Flag("punch") ||
            args.Flag("ram") || args.Flag("replace"))
            throw UsageError("calibrate zero takes --method and --known-h / --known-v");
        return order;
    }
    if (what != "gain") throw UsageError("calibrate takes zero or gain");
    order.run = CalibrationRun::Gain;
    if (args.Option("method") || args.Option("known-h") || args.Option("known-v"))
        throw UsageError("calibrate gain takes --thickness, --name, --punch or --ram, --replace");
    if (!args.Option("thickness")) throw UsageError("--thickness T is required");
    order.thickness = NumberOption(args, "thickness", 0.0);
    // Zero and negative thicknesses are refused, which also covers a thickness given as "0".
    if (!(order.thickness > 0.0)) throw UsageError("--thickness takes a number greater than 0");
    const auto name = args.Option("name");
    if (!name) throw UsageError("--name N is required");
    order.name = *name;
    if (args.Flag("punch") && args.Flag("ram")) throw UsageError("give --punch or --ram, not both");
    // Both switches together were refused above, so the order of these tests does not matter.
    order.loadAs = args.Flag("punch") ? 0 : args.Flag("ram") ? 1 : -1;
    order.replace = args.Flag("replace");
    return order;
}

// Type 1 is checked as USB hardware; every other type is probed as a card. The answer is handed to
// the calibration command, which is run either way.
bool HardwareThere(AppState& app) {
    const Settings& s = app.settings;
    if (s.HardwareType == 1)
        return CheckUsbHardware(app.acquisition, app.ui, s.BoardNumber, s.FastBodymaker != 0,
                                false);
    return ProbeCard(app.acquisition, app.clock, s.FastBodymaker != 0, app.setup.InRangeVolts);
}

// The datums and gains come from the program state after the run, but workingGain comes from the
// visit, which is why both are passed in.
void PrintCalibration(const AppState& app, const CalibrationVisit& visit,
                      const CalibrationAnswers& answers) {
    const GaugeCalibration& c = app.calibration;
    JsonWriter json(std::cout);
    json.BeginObject();
    json.Field("horizontalDatum", c.horizontalDatum)
        .Field("verticalDatum", c.verticalDatum)
        .Field("calibratedWearBars", static_cast<int>(c.calibratedWearBars))
        .Field("calibratedOrientation", static_cast<int>(c.calibratedOrientation))
        .Field("fixtureHorizontal", c.fixtureHorizontal)
        .Field("fixtureVertical", c.fixtureVertical)
        .Field("wearBarCompensation", c.wearBarCompensation)
        .Field("punchGain", c.punchGain)
        .Field("ramGain", c.ramGain)
        .Field("PunchCalibrationName", TextOf(app.setup.PunchCalibrationName))
        .Field("RamCalibrationName", TextOf(app.setup.RamCalibrationName))
        .Field("workingGain", visit.members.workingGain);
    // The "finish" key is left out altogether when no finish text was collected, so a reader of
    // the JSON must treat it as optional.
    if (!answers.FinishTexts().empty()) {
        json.Key("finish").BeginArray();
        for (const std::string& t : answers.FinishTexts()) json.Value(t);
        json.EndArray();
    }
    json.EndObject();
    json.Finish();
}

}  // namespace

// The order is checked first, then the session is opened and the calibration run, and the JSON is
// printed only if no problem was reported and the procedure reached its end. The failures are
// thrown, so they leave standard output without a result.
int RunCalibrate(const Args& args) {
    std::set<std::string> valued = kMeasureOptions;
    // Works on a copy of the shared measuring options; with "position" erased, --position is
    // reported as an unknown option here.
    valued.erase("position");
    valued.insert({"method", "known-h", "known-v", "thickness", "name"});
    const CliArgs parsed(args, valued, {"punch", "ram", "replace"});
    if (parsed.Positional().size() != 1) throw UsageError("calibrate takes zero or gain");
    // Declared before the session, which is given its address, so that it is destroyed after the
    // session.
    CalibrationAnswers answers(OrderOf(parsed.Positional()[0], parsed));

    const auto session = OpenMeasureSession(parsed, false, &answers);
    AppState& app = *session->state;
    // The state exists only once the session is open, while the session needs the answers to open,
    // so the two are joined in this second step. It has to happen before the calibration runs,
    // because the instructions act on this state.
    answers.Attach(app);
    if (parsed.Positional()[0] == "zero") {
        const auto method = *parsed.Option("method");
        // Bodymaker gives 1 and known gives 2; cradle and special both give 0 and are told apart
        // only by the run in the order. A gain calibration leaves the setting as it was.
        app.settings.ZeroingMethod = method == "bodymaker" ? 1 : method == "known" ? 2 : 0;
    }
    const CalibrationVisit visit = RunCalibrationCommand(
        CalibrationContext{app.paths, app.settings, app.setup, app.calibration, app.ui},
        CalibrationHardware{app.acquisition, app.clock}, HardwareThere(app));
    // Only the first problem is reported. Its line breaks become blanks because main prints an
    // error on one line. Problems are tested before completion so that the specific text wins over
    // the general one.
    if (!answers.Problems().empty()) {
        std::string line = answers.Problems().front();
        for (char& c : line)
            if (c == '\n') c = ' ';
        throw std::runtime_error(line);
    }
    if (!answers.Completed()) throw std::runtime_error("the calibration did not complete");
    PrintCalibration(app, visit, answers);
    return 0;
}

}  // namespace qv::cli
