/*
 * Answers the calibration dialogs from a prepared order, so that a calibration runs without a
 * user. Ask handles the fixed dialogs and first puts the simulated machine into the position each
 * one calls for; RunModal fills in the forms and runs the calibration screen itself. PumpMessages
 * presses the screen's buttons, first to start the ordered run and later to close. Counters and
 * flags carry the progress between these calls, and refusals end up in problems_.
 */
#include "cli/calibration_answers.h"

#include <cstdio>

#include "calibration/calibration_dialogs.h"
#include "platform/form_screen.h"

namespace qv::cli {

namespace {

std::string Joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) all += (all.empty() ? "" : " ") + t;
    return all;
}

std::string Number(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// Where the ram stands in the ring when the machine is barred over to it.
constexpr double kRamInRingDeg = 180.0;

}  // namespace

// Units 0 means metric: 250 µm become 10 thou. Without an app the thickness is taken as thou
// already.
double CalibrationAnswers::ThicknessThou() const {
    const bool metric = app_ && app_->settings.Units == 0;
    return metric ? order_.thickness * 0.04 : order_.thickness;
}

// Starts from the machine's present configuration, so settings not passed here survive. A negative
// stoppedAngle keeps the present angle, and without a simulated rig nothing happens.
void CalibrationAnswers::ChangeMachine(MachineState state, int rotated, int orientation,
                                       double feelerThou, double stoppedAngle) {
    if (!app_ || !app_->acquisition.rig) return;
    BodymakerSimulator& machine = app_->acquisition.rig->Machine();
    HardwareConfig c = machine.Config();
    c.state = state;
    c.rotated = rotated;
    c.orientation = orientation;
    c.feelerThou = feelerThou;
    if (stoppedAngle >= 0.0) c.stoppedAngleDeg = stoppedAngle;
    machine.Reconfigure(c);
}

int CalibrationAnswers::Ask(const FixedDialog& d) {
    // On the cradle the ring has the orientation chosen on the calibration screen, in the
    // bodymaker the one from the set-up.
    const int setUp = app_ ? app_->setup.GaugeOrientation : 0;
    const int onCradle = screen_ ? screen_->Members().calibrationOrientation : setUp;
    // A machine left running is barred over so that the part stands in the ring.
    const MachineState inBodymaker = MachineState::Stopped;
    switch (d.id) {
        case kCradleFirstDialog:
            ChangeMachine(MachineState::Cradle, 0, onCradle, 0.0);
            return 0;
        case kCradleRotateDialog:
            ChangeMachine(MachineState::Cradle, 1, onCradle, 0.0);
            return 0;
        case kBodymakerFirstDialog:
            ChangeMachine(inBodymaker, 0, setUp, 0.0);
            return 0;
        case kBodymakerRotateDialog:
            ChangeMachine(inBodymaker, 1, setUp, 0.0);
            return 0;
        // Turns the ring back to its unrotated position, since the rotate step left it at 180
        // degrees.
        case kBodymakerCompleteDialog:
            ChangeMachine(inBodymaker, 0, setUp, 0.0);
            completed_ = true;
            return 0;
        case kSpecialZeroDialog:
            ChangeMachine(MachineState::Cradle, 0, onCradle, 0.0);
            return 0;
        case kGainFirstDialog:
            // Only loadAs 1 moves the machine to the ram's angle; other values measure where it
            // already stands.
            if (order_.loadAs == 1)
                ChangeMachine(inBodymaker, 0, setUp, ThicknessThou(), kRamInRingDeg);
            else
                ChangeMachine(inBodymaker, 0, setUp, ThicknessThou());
            return 0;
        case kGainFileExistsDialog:
            if (order_.replace) return 0;
            problems_.push_back("A gain calibration named \"" + order_.name +
                                "\" exists already (give --replace to replace it)");
            return 1;
        // A dialog not foreseen here counts as a problem: its text is kept and it is closed by its
        // close button, or by button 0 if it has none.
        default:
            problems_.push_back(Joined(d.texts));
            return d.closeButton >= 0 ? d.closeButton : 0;
    }
}

int CalibrationAnswers::RunModal(ModalScreen& s) {
    if (s.DialogId() == CalibrationScreen::kDialogId) {
        // The dialog id checked above is what justifies this unchecked cast.
        screen_ = static_cast<CalibrationScreen*>(&s);
        // Each opening of the screen allows one button press, while started_ keeps its value from
        // one opening to the next.
        pressed_ = false;
        return RunCalibrationScreenHeadless(*screen_, dc_);
    }
    auto* form = dynamic_cast<FormScreen*>(&s);
    if (!form) return kIdCancel;
    switch (form->DialogId()) {
        case kCalibrationNoticeDialog:
            return 0;
        case kKnownAlignmentDialog:
            // Field can return null, in which case the value is left out and the form is still
            // accepted.
            if (FormItem* v = form->Field(0)) v->value = Number(order_.knownVertical);
            if (FormItem* h = form->Field(1)) h->value = Number(order_.knownHorizontal);
            return 0;
        case kCradleFinishDialog:
            for (const FormItem& item : form->items) finishTexts_.push_back(item.text);
            completed_ = true;
            return 0;
        case kAdvancedFunctionsDialog:
            // Chooses between the two advanced functions: 0 for a gain run, 1 otherwise, which
            // PumpMessages reaches only for the special zero.
            return order_.run == CalibrationRun::Gain ? 0 : 1;
        // Giving the same thickness again would be refused again, so the second request is
        // answered with 1 to avoid an endless loop.
        case kGainThicknessDialog: {
            // Asked again: the thickness was refused.
            if (thicknessAsked_++ > 0) return 1;
            // Takes the feeler stock out but keeps the machine's state; the stock goes in at
            // kGainFirstDialog.
            if (app_ && app_->acquisition.rig)
                ChangeMachine(app_->acquisition.rig->Machine().Config().state, 0,
                              app_->setup.GaugeOrientation, 0.0);
            if (FormItem* t = form->Field(0)) t->value = Number(order_.thickness);
            return 0;
        }
        case kGainNameDialog: {
            // Asked again: the name was refused or is taken, give up.
            if (nameAsked_++ > 0) return 1;
            if (FormItem* name = form->Field(0)) name->value = order_.name;
            form->Choose(order_.loadAs);
            completed_ = true;
            return 0;
        }
        default:
            return form->CloseAnswer();
    }
}

void CalibrationAnswers::PumpMessages() {
    // Waits until the screen is running with its buttons enabled, so a press never lands in the
    // middle of a measurement step that has them disabled.
    if (!screen_ || !screen_->Running() || pressed_ || !screen_->ButtonsEnabled()) return;
    // Set before the handlers run, because a dialog they open may pump messages again and must not
    // cause a second press.
    pressed_ = true;
    if (started_) {
        // These two runs have no finishing dialog that sets completed_, so reaching the close step
        // marks them as done.
        if (order_.run == CalibrationRun::Known || order_.run == CalibrationRun::Special)
            completed_ = true;
        screen_->OnClose();
        return;
    }
    started_ = true;
    if (order_.run == CalibrationRun::Gain || order_.run == CalibrationRun::Special)
        screen_->OnAdvancedFunctions();
    else
        screen_->OnZeroCalibrate();
}

}  // namespace qv::cli
