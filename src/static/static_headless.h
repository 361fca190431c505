#pragma once
// A static reading saved without the window, as SAVE saves it: the live
// screen's own object started on the hardware, its loop run until the
// readings have settled and its texts show them, SAVE pressed with the save
// dialog answered, then CLOSE. For the headless tool and end-to-end tests.

#include <string>

#include "platform/scripted_ui.h"
#include "static/static_measure_screen.h"

namespace qv {

struct HeadlessStaticSave {
    std::string plant, line, bodymaker;  // " " for a level the tree does not use
    int position = 0;                    // 0 Redraw .. 5 Stripper
};

struct HeadlessStaticOutcome {
    std::string refused;  // why nothing was saved; empty when it was
    StaticSaveOutcome saved;
    StaticReading reading;  // what SAVE was pressed on
};

// `ui` must be the context's Ui.
HeadlessStaticOutcome SaveStaticReading(const StaticContext& context, ScriptedUi& ui,
                                        const HeadlessStaticSave& request);

}  // namespace qv
