#pragma once
// The user of the calibration screen for "qvn-cli calibrate": it presses the
// screen's buttons, answers every dialog from the command's options and does
// to the simulated gauge ring what the instructions ask (the gauge put on the
// cradle or in the bodymaker, the ring turned 180 degrees, the feeler stock
// placed and removed).

#include <string>
#include <vector>

#include "app/app_state.h"
#include "calibration/calibration_screen.h"
#include "hardware/hardware_rig.h"
#include "platform/recording_dc.h"
#include "platform/ui.h"

namespace qv::cli {

enum class CalibrationRun { Cradle, Bodymaker, Known, Special, Gain };

struct CalibrationOrder {
    CalibrationRun run = CalibrationRun::Cradle;
    double knownHorizontal = 0.0, knownVertical = 0.0;  // as typed, in the units set
    double thickness = 0.0;                             // as typed, in the units set
    std::string name;
    int loadAs = -1;  // 0 punch sleeve, 1 ram, −1 neither
    bool replace = false;
};

class CalibrationAnswers final : public Ui {
  public:
    explicit CalibrationAnswers(CalibrationOrder order) : order_(std::move(order)) {}
    // The program state whose simulated machine the instructions act on.
    void Attach(AppState& app) { app_ = &app; }

    int Ask(const FixedDialog& dialog) override;
    int RunModal(ModalScreen& screen) override;
    void PumpMessages() override;
    // A calibration prints nothing.
    PrintDocument* ChoosePrinter(PageOrientation) override { return nullptr; }
    PrintDocument* ChoosePdfFile(const std::string&, const std::string&, PageOrientation) override {
        return nullptr;
    }
    void PrintPreview(PageOrientation, const std::function<void(PrintDocument&)>&) override {}
    void PrintSetup() override {}

    // Texts of the boxes that reported a problem, in order.
    const std::vector<std::string>& Problems() const { return problems_; }
    // The procedure ran to its end (its last dialog was answered).
    bool Completed() const { return completed_; }
    // The texts of the cradle's finish dialog.
    const std::vector<std::string>& FinishTexts() const { return finishTexts_; }

  private:
    void ChangeMachine(MachineState state, int rotated, int orientation, double feelerThou,
                       double stoppedAngle = -1.0);
    double ThicknessThou() const;

    CalibrationOrder order_;
    AppState* app_ = nullptr;
    RecordingDc dc_;
    CalibrationScreen* screen_ = nullptr;
    bool pressed_ = false;
    bool started_ = false;
    bool completed_ = false;
    int nameAsked_ = 0;
    int thicknessAsked_ = 0;
    std::vector<std::string> problems_;
    std::vector<std::string> finishTexts_;
};

}  // namespace qv::cli
