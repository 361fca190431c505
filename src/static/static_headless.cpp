/*
 * Runs the live screen without a window by calling its handlers in the order the window's messages
 * would. The reading loop blocks inside OnDrawPoint, so SAVE and CLOSE are pressed from the pump
 * callback while it runs. The save dialog is answered by a reply queued just beforehand, and
 * whatever stopped the save is then turned into the outcome's text.
 */
#include "static/static_headless.h"

#include "database/database_paths.h"

namespace qv {

namespace {

// Passes the loop makes before SAVE is pressed: past the first text
// refresh, with the readings the texts show.
constexpr int kPassesBeforeSave = 8;

bool SameLevel(const std::string& asked, const std::string& got) {
    // A level the tree does not use matches any other unused level, whatever text stands for it.
    if (!IsRealLevel(asked)) return !IsRealLevel(got);
    return FindNoCase({got}, asked).has_value();
}

}  // namespace

HeadlessStaticOutcome SaveStaticReading(const StaticContext& context, ScriptedUi& ui,
                                        const HeadlessStaticSave& request) {
    HeadlessStaticOutcome out;
    SensorFaultWatch faults;
    StaticMeasureScreen screen(context, faults);
    screen.OnInitDialog(1277, 843);
    bool pressed = false;
    ui.onPump = [&] {
        if (pressed || screen.Passes() < kPassesBeforeSave) return;
        // Set before OnSave, so that a pump while the save dialog is up cannot press SAVE a second
        // time.
        pressed = true;
        out.reading = {screen.Reading().NoReading(), screen.RawVertical(), screen.Horizontal(),
                       screen.ValueTexts()[0], screen.ValueTexts()[1]};
        // Must be queued before OnSave opens the dialog. The cast relies on the save dialog being
        // the screen that takes this reply.
        ui.replies.push_back(std::function<int(ModalScreen&)>([&](ModalScreen& s) {
            auto& save = static_cast<StaticSaveScreen&>(s);
            save.combos.PickPlant(request.plant);
            save.combos.PickLine(request.line);
            save.combos.PickBodymaker(request.bodymaker);
            // The picks are read back, so that a name missing from the tree cancels the dialog
            // instead of saving under another bodymaker.
            if (!SameLevel(request.plant, save.combos.Plant()) ||
                !SameLevel(request.line, save.combos.Line()) ||
                !SameLevel(request.bodymaker, save.combos.Bodymaker())) {
                out.refused = "no bodymaker folder \"" + request.bodymaker + "\" of line \"" +
                              request.line + "\" of plant \"" + request.plant + "\"";
                return kIdCancel;
            }
            save.position = request.position;
            return kIdOk;
        }));
        out.saved = screen.OnSave();
        // Makes the next NextPass answer Stop, which lets OnDrawPoint return.
        screen.OnClose();
    };
    screen.OnStartAcquisition();
    // After a failed start the screen is already stopped and this returns at once, leaving
    // `pressed` false.
    screen.OnDrawPoint();
    // The callback refers to locals of this function, and `ui` outlives them.
    ui.onPump = nullptr;
    if (!pressed && out.refused.empty()) out.refused = "Hardware not detected";
    if (out.refused.empty() && !out.saved.saved) {
        // The dialog gave no reason of its own, so the first text of the last box shown serves as
        // one.
        const auto* box = ui.shown.empty() ? nullptr : &ui.shown.back();
        out.refused = box && !box->texts.empty() ? box->texts.front() : "not saved";
    }
    return out;
}

}  // namespace qv
