// Filling the primary record after a measurement, and the dome-station
// recalculation command.

#include <gtest/gtest.h>

#include "dynamic/fill_record.h"
#include "dynamic/recalc_dome_dlg.h"
#include "platform/binio.h"
#include "platform/scripted_ui.h"

namespace qv {
namespace {

// The document is built from `ui` and `settings`, so these must stay declared before it: members
// are initialised in order of declaration.
struct FillFixture : ::testing::Test {
    ScriptedUi ui;
    Settings settings;
    CQuorvDoc doc{ui, settings};
    VirtualClock clock;
    SetupFile setup;
    StrokeStore store;
    CaptureState capture;
    MenuBar menu = MainMenuAtStart();

    FillFixture() {
        doc.OnNewDocument();
        // The two positions differ in name, zone and windows, so a value taken from the wrong one
        // shows up in the record.
        for (int p = 0; p < 2; ++p) {
            GaugePosition& g = setup.Positions[p];
            SetText(g.Name, p == 0 ? "1st IRON" : "3rd IRON");
            g.ZoneFrom = p == 0 ? 70 : 107;
            g.ZoneTo = p == 0 ? 290 : 253;
            g.ForwardStart = p == 0 ? 79 : 116;
            g.ForwardEnd = p == 0 ? 103 : 139;
            g.ReturnStart = p == 0 ? 265 : 229;
            g.ReturnEnd = p == 0 ? 289 : 252;
            g.DomingStart = p == 0 ? 124 : 160;
            g.DomingEnd = p == 0 ? 244 : 208;
            g.DomingEnabled = 1;
        }
        setup.MarkerCount = 1;
        setup.Markers[0].Angle = 150;
        SetText(setup.Markers[0].Text, "STRIPPER");
    }
};

// Slot 4 of phase 0 gives 8 strokes, two for each slot. The doming ends sit half of one
// thirty-second of the window inside the set-up angles: 48 / 32 / 2 = 0.75, so 160…208 becomes
// 160.75…207.25.
TEST_F(FillFixture, ManualRunAtPositionTwo) {
    setup.AutoTrigger = 0;
    store.GaugePositionIndex = 1;
    store.Phase = 0;
    store.Slot = 4;
    store.RunStart = 0;
    // 4000 × 50 µs is 0.2 s for a stroke, which gives the 300 strokes a minute expected below.
    store.Speed.Add(4000, 50);
    store.Forward[0][0][0] = {1.5f, -0.5f};
    capture.DomingCaptured = true;
    // The earlier measurement must move to the second record together with its file title, before
    // the new one takes its place.
    doc.records[0].StrokeCount = 6;  // a previous measurement
    doc.records[0].GaugePositionIndex = 0;
    doc.state.FileTitle[0] = "previous";
    // The clock advances in microseconds while RunStart is in milliseconds; this is 65 s.
    clock.Advance(65'000'000);

    FillRecord(doc, menu, store, capture, setup, StrokeCountOf(store), clock, false);
    const MeasurementRecord& r = doc.records[0];
    EXPECT_EQ(doc.records[1].StrokeCount, 6);
    EXPECT_EQ(doc.state.FileTitle[1], "previous");
    EXPECT_TRUE(doc.state.FileTitle[0].empty());
    EXPECT_EQ(r.StrokeCount, 8);
    EXPECT_EQ(doc.state.ViewOption, kFirstFiveStrokes);
    EXPECT_EQ(r.GaugePositionIndex, 1);
    EXPECT_EQ(TextOf(r.GaugePositionName), "3rd IRON");
    EXPECT_EQ(r.RunDurationSec, 65);
    EXPECT_EQ(r.SpeedCpm, 300);
    EXPECT_EQ(r.StartSpeedCpm, 300);
    EXPECT_FLOAT_EQ(r.DomingWindowStart, 160.75f);
    EXPECT_FLOAT_EQ(r.DomingWindowEnd, 207.25f);
    EXPECT_EQ(r.DomingMeasured, 1);
    EXPECT_EQ(r.FirstBlockA[0][0], (Alignment{1.5f, -0.5f}));
    EXPECT_EQ(r.MarkerCount, 1);
    EXPECT_EQ(TextOf(r.MarkerText[0]), "STRIPPER");
    EXPECT_EQ(r.FormatVersion, 237);
    EXPECT_EQ(TextOf(r.DateText).size(), 8u);
    EXPECT_TRUE(doc.state.DataNotSaved);
    EXPECT_TRUE(doc.state.NotSavedYet);
    EXPECT_FALSE(doc.state.NothingLoaded);
    EXPECT_EQ(r.DomeStationMisalignment[2], kDomeNotAvailable) << "fewer than 12 strokes";
}

// The last argument marks a stalled run. Its duration is RunNow − RunStart = 8,000 − 1,000 ms = 7
// s; by the clock it would be 29 s.
TEST_F(FillFixture, StalledRunLastsUntilItsLastStroke) {
    store.Phase = 1;
    store.Slot = 2;
    store.RunStart = 1'000;
    store.RunNow = 8'000;       // the last stroke
    clock.Advance(30'000'000);  // the stall wait and the box that reported it
    FillRecord(doc, menu, store, capture, setup, StrokeCountOf(store), clock, true);
    EXPECT_EQ(doc.records[0].RunDurationSec, 7);
}

// With a count of zero nothing is moved to the second record, so the earlier measurement stays
// primary. The display is reset regardless, because the command may have started from the split
// screen.
TEST_F(FillFixture, NoStrokesLeavesTheDocumentAlone) {
    doc.records[0].StrokeCount = 6;
    doc.state.SplitScreen = 1;
    FillRecord(doc, menu, store, capture, setup, 0, clock, false);
    EXPECT_EQ(doc.records[0].StrokeCount, 6);
    EXPECT_TRUE(doc.records[1].IsEmpty());
    EXPECT_FALSE(doc.state.DataNotSaved);
    EXPECT_EQ(doc.state.SplitScreen, 0) << "back to the Primary Display all the same";
    // The expected menu is built from a fresh one, so that it shares nothing with the menu under
    // test.
    EXPECT_EQ(menu, [] {
        MenuBar primary = MainMenuAtStart();
        EditMenuForPrimaryDisplay(primary);
        return primary;
    }()) << "with its menus";
}

// The result tells whether a recalculation was done. Cancelling returns false and must not mark
// the data as changed.
TEST_F(FillFixture, RecalculateOnlyWhenChosen) {
    store.Phase = 2;
    capture.DomingCaptured = true;
    FillRecord(doc, menu, store, capture, setup, StrokeCountOf(store), clock, false);
    // FillRecord leaves this flag set; clearing it lets the checks below see what the
    // recalculation itself does.
    doc.state.DataNotSaved = false;
    setup.BeforeDomerAngle = 150;  // outside the doming window: not available

    ui.replies.emplace_back(std::in_place_type<std::string>, "Cancel");
    EXPECT_FALSE(RecalculateDomeStation(doc, setup, ui));
    EXPECT_FALSE(doc.state.DataNotSaved);
    const ScriptedUi::Shown* box = ui.Last(kRecalcDomeDialogId);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->caption, "Recalculate Dome Station Misalignment");
    EXPECT_EQ(box->texts.size(), 5u);
    EXPECT_EQ(box->buttons, (std::vector<std::string>{"Recalculate", "Cancel"}));

    // No reply is queued for this second box, and it closes as if Recalculate had been pressed.
    EXPECT_TRUE(RecalculateDomeStation(doc, setup, ui));
    EXPECT_TRUE(doc.state.DataNotSaved);
    // The window angles are written even though the result is not available, so the record shows
    // which angles were tried.
    EXPECT_EQ(doc.records[0].BeforeDomerStart, 150);
    EXPECT_EQ(doc.records[0].DomeStationMisalignment[0], kDomeNotAvailable);

    // In split screen the command returns before opening its box. The unchanged number of shown
    // dialogs tells this apart from a box that was cancelled.
    doc.state.SplitScreen = 1;
    const std::size_t shown = ui.shown.size();
    EXPECT_FALSE(RecalculateDomeStation(doc, setup, ui));
    EXPECT_EQ(ui.shown.size(), shown);
}

}  // namespace
}  // namespace qv
