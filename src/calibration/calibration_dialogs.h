#pragma once
// The instruction, question and result screens of the calibration
// procedures, with their numbers and fixed texts.

#include <string>

#include "platform/form_screen.h"
#include "platform/ui.h"

namespace qv {

enum CalibrationDialogId {
    kCalibrationNoticeDialog = 233,  // "ATTENTION", the version 2.10 notice
    kCalibrationScreenDialog = 260,
    kCradleFirstDialog = 261,
    kCradleRotateDialog = 262,
    kCradleFinishDialog = 263,
    kBodymakerFirstDialog = 264,
    kBodymakerRotateDialog = 265,
    kBodymakerCompleteDialog = 266,
    kKnownAlignmentDialog = 267,
    kSpecialZeroDialog = 268,
    kAdvancedFunctionsDialog = 269,
    kGainFirstDialog = 270,
    kGainThicknessDialog = 271,
    kGainNameDialog = 272,
    kGainFileExistsDialog = 273,
    kCalibrationProblemDialog = 274,
};

inline constexpr const char* kTakeMeasurement = "Take Measurement";

// With the picture of the ring on the cradle in the calibration orientation,
// as it is and turned 180 degrees.
FixedDialog CradleFirstDialog(int calibrationOrientation);
FixedDialog CradleRotateDialog(int calibrationOrientation);
FixedDialog BodymakerFirstDialog();
FixedDialog BodymakerRotateDialog();
FixedDialog BodymakerCompleteDialog();
FixedDialog SpecialZeroDialog();
FixedDialog GainFirstDialog();
FixedDialog GainFileExistsDialog();

// The finish of the cradle procedure: old and new fixture alignment and the
// NOTE or WARNING text. Buttons "FINISH" (0) and "CANCEL" (1).
struct FixtureValues {
    double horizontal = 0.0, vertical = 0.0;  // thou
};
FormScreen CradleFinishScreen(const FixtureValues& now, const FixtureValues& before, bool metric);
inline constexpr const char* kFixtureNote =
    "NOTE: The Zero Calibration will be accurate as long as the Calibration Fixture is aligned "
    "to within 5 thou (125 µm)";
inline constexpr const char* kFixtureWarning =
    "WARNING: The Zero Calibration may not be accurate because the Calibration Fixture is not "
    "holding the punch close enough to the centre of the Gauge Ring. The mandrel of the "
    "Calibration Cradle should be adjusted to be within 5 thou (125 µm) of the centre of the "
    "gauge ring. If using the V-block style Calibrator, consider using a different diameter "
    "punch to raise or lower the centre-line position";

// "Calibrate to known alignment": fields 0 vertical, 1 horizontal; buttons
// "Continue" (0), "Cancel" (1).
struct KnownAlignmentItems {
    int vertical, horizontal;
};
FormScreen KnownAlignmentScreen(bool metric, KnownAlignmentItems* items = nullptr);

// "Advanced Calibration functions": "GAIN CALIBRATION" (0), "SPECIAL ZERO
// CALIBRATION" (1, disabled unless on the cradle), "Cancel" (2).
FormScreen AdvancedFunctionsScreen(bool specialAllowed);

// "Gain Calibration", the thickness: buttons "Take Measurement" (0), "Cancel" (1).
FormScreen GainThicknessScreen(bool metric, const std::string& thickness, int* field = nullptr);

// "Gain Calibration", the name: buttons "OK" (0), "Cancel" (1); the two choices
// are punch sleeve (0) and ram (1).
struct GainNameItems {
    int name, setupName;
};
FormScreen GainNameScreen(const std::string& name, const std::string& setupName,
                          GainNameItems* items = nullptr);

// "ATTENTION": the change of version 2.10, with its check box.
FormScreen CalibrationNoticeScreen(int* checkBox = nullptr);

// "%.1f thou", or "%d µm" of thou × 25 truncated toward zero.
std::string ThouOrMicronsText(double thou, bool metric);

}  // namespace qv
