/*
 * Checks the two tools that link a loaded measurement with the current set-up. One copies the
 * measured crank angle windows from the record into the set-up position of the same name and
 * writes the set-up file; the other copies the set-up's markers into the record. TransferredSetup
 * does the calculation and returns nothing when it refuses, while TransferCrankAngles adds the
 * boxes and the file around it. A refusal, a cancel or a failed write must leave the set-up in
 * memory as it was.
 */
#include "app/marker_tools.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calibration/setup_store.h"
#include "model/setup_codec.h"
#include "platform/binio.h"
#include "platform/scripted_ui.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv {
namespace {

// The default set-up's zones: position 1 "1st IRON" 70–290, position 2 "3rd IRON" 107–253.
MeasurementRecord RecordAt(const std::string& position, float forwardStart, float returnEnd) {
    // Only the two outer angles vary, since these are the ones checked against the zone. The inner
    // ones carry fractions, so that truncating and rounding give different results.
    return test::RecordBuilder()
        .GaugePosition(0, position)
        .ForwardWindow(forwardStart, 102.7f)
        .DomingWindow(124.2f, 243.9f)
        .ReturnWindow(265.5f, returnEnd)
        .Build();
}

TEST(CrankAngleTransfer, WindowsMoveIntoTheMatchingPositionTruncatedWithEndsOneLater) {
    const SetupFile setup = DefaultSetup();
    MeasurementRecord record = RecordAt("3rd IRON", 108.9f, 252.0f);
    // Doming not measured switches the position's doming off, but its window is still transferred.
    record.DomingMeasured = 0;
    const auto moved = TransferredSetup(setup, record);
    ASSERT_TRUE(moved);
    const GaugePosition& p = moved->Positions[1];
    // 108.9 becomes 108: starts are cut off, not rounded.
    EXPECT_EQ(p.ForwardStart, 108);
    EXPECT_EQ(p.ForwardEnd, 103);  // 102.7 + 1
    EXPECT_EQ(p.DomingEnabled, 0);
    EXPECT_EQ(p.DomingStart, 124);
    // Ends are raised by one before the cut: 243.9 + 1 = 244.9, stored as 244.
    EXPECT_EQ(p.DomingEnd, 244);
    EXPECT_EQ(p.ReturnStart, 265);
    // 252.0 + 1 gives 253, which equals the zone's end. The stored end may touch ZoneTo, while the
    // measured one has to lie below it.
    EXPECT_EQ(p.ReturnEnd, 253);
    // Position 1, the capture mode and everything else stay.
    EXPECT_EQ(moved->Positions[0], setup.Positions[0]);
    EXPECT_EQ(moved->AutoTrigger, setup.AutoTrigger);
    EXPECT_EQ(p.ZoneFrom, setup.Positions[1].ZoneFrom);
}

TEST(CrankAngleTransfer, RefusedCases) {
    struct Case {
        const char* what;
        std::string name;
        float forwardStart, returnEnd;
    };
    // Both zone limits are exclusive, so 70 and 290 themselves are refused. Each comparison of NaN
    // by less or greater is false, so a check that only looks for values outside the zone would
    // let it pass.
    const Case cases[] = {
        {"no such position", "2nd IRON", 80, 280},
        {"names compare with case", "1ST IRON", 80, 280},
        {"forward start exactly at ZoneFrom", "1st IRON", 70, 280},
        {"return end exactly at ZoneTo", "1st IRON", 80, 290},
        {"return end past the zone", "1st IRON", 80, 300},
        {"a window that is no angle", "1st IRON", NAN, 280},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(
            TransferredSetup(DefaultSetup(), RecordAt(c.name, c.forwardStart, c.returnEnd)))
            << c.what;
    // Just inside both limits the transfer is allowed: 70.01 is stored as 70, and 289.99 + 1 as
    // 290.
    EXPECT_TRUE(TransferredSetup(DefaultSetup(), RecordAt("1st IRON", 70.01f, 289.99f)));
}

// Gives each test a loaded record that fits position 1 and a folder to write to. The members are
// built in the order declared: the paths need the root, and the document needs the UI and the
// settings.
class MarkerTools : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(paths.SetupFolder());
        doc.records[0] = RecordAt("1st IRON", 80.4f, 280.2f);
        doc.state.NothingLoaded = false;
        doc.hooks.updateAllViews = [this] { ++redraws; };
    }
    // The result is dereferenced unchecked, so call this only after a transfer that has written
    // the file.
    Bytes SetupOnDisk() const { return *ReadWholeFile(paths.SetupFolder() / "Line 2.stp"); }

    test::TempRoot root;
    Paths paths = root.MakePaths();
    ScriptedUi ui;
    Settings settings;
    CQuorvDoc doc{ui, settings};
    SetupFile setup = DefaultSetup();
    std::string name = "Line 2";
    int redraws = 0;
};

TEST_F(MarkerTools, TransferWritesTheSetupFileAndSaysSo) {
    // No replies are queued, so the scripted UI confirms both the question and the closing
    // message.
    ASSERT_TRUE(TransferCrankAngles(doc, {paths, setup, name}, ui));
    EXPECT_EQ(ui.shown.at(0).id, kTransferDialogId);
    EXPECT_EQ(ui.shown.at(1).id, kTransferDoneDialogId);
    EXPECT_EQ(setup.Positions[0].ForwardStart, 80);
    // 280.2 + 1 = 281.2, stored as 281.
    EXPECT_EQ(setup.Positions[0].ReturnEnd, 281);
    EXPECT_EQ(SetupOnDisk(), EncodeSetup(setup));
}

TEST_F(MarkerTools, CancelledOrFailedTransferChangesNothing) {
    ui.replies = {1};  // Cancel
    EXPECT_FALSE(TransferCrankAngles(doc, {paths, setup, name}, ui));
    EXPECT_EQ(ui.shown.size(), 1u);

    // With position 1 renamed, the record's "1st IRON" finds no match. The user still sees the
    // question first, and the failure is told after it is confirmed.
    SetText(setup.Positions[0].Name, "REDRAW");
    const SetupFile before = setup;
    EXPECT_FALSE(TransferCrankAngles(doc, {paths, setup, name}, ui));
    ASSERT_NE(ui.Last(kTransferFailedDialogId), nullptr);
    EXPECT_EQ(ui.Last(kTransferFailedDialogId)->caption, "Transfer Failed");
    EXPECT_EQ(setup, before);
    EXPECT_FALSE(std::filesystem::exists(paths.SetupFolder() / "Line 2.stp"));

    // Not in the split screen, not for an empty record.
    ui.shown.clear();
    doc.state.SplitScreen = 1;
    EXPECT_FALSE(TransferCrankAngles(doc, {paths, setup, name}, ui));
    doc.state.SplitScreen = 0;
    // A default record counts as empty. Both refusals here are silent, with no box at all.
    doc.records[0] = MeasurementRecord{};
    EXPECT_FALSE(TransferCrankAngles(doc, {paths, setup, name}, ui));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(MarkerTools, AFailedWriteIsToldAndKeepsTheSetup) {
    std::filesystem::remove_all(paths.SetupFolder());
    std::filesystem::create_directories(root.Dir());
    // A file where the folder should be: nothing can be written into it.
    root.Write("Setup Files", Bytes{1});
    const SetupFile before = setup;
    EXPECT_FALSE(TransferCrankAngles(doc, {paths, setup, name}, ui));
    EXPECT_EQ(ui.Last(kTransferDoneDialogId), nullptr);
    EXPECT_EQ(ui.shown.back().caption, "Transfer Failed");
    // The new windows were valid, so this shows that the set-up in memory is not changed when the
    // file cannot be written.
    EXPECT_EQ(setup, before);
}

TEST_F(MarkerTools, UpdateDisplayedMarkersCopiesTheSetupsMarkers) {
    setup.MarkerCount = 2;
    setup.Markers[0] = {90, {}};
    SetText(setup.Markers[0].Text, "Redraw");
    setup.Markers[1] = {180, {}};
    SetText(setup.Markers[1].Text, "Dome");
    // The markers become part of the record, so the measurement counts as unsaved and the views
    // are redrawn once.
    ASSERT_TRUE(UpdateDisplayedMarkers(doc, setup));
    const MeasurementRecord& r = doc.records[0];
    EXPECT_EQ(r.MarkerCount, 2);
    EXPECT_EQ(r.MarkerAngle[1], 180);
    EXPECT_EQ(TextOf(r.MarkerText[0]), "Redraw");
    EXPECT_TRUE(doc.state.DataNotSaved);
    EXPECT_EQ(redraws, 1);

    doc.state.SplitScreen = 1;
    // The first update set this flag; clearing it shows that the refused call does not set it
    // again.
    doc.state.DataNotSaved = false;
    EXPECT_FALSE(UpdateDisplayedMarkers(doc, setup));
    EXPECT_FALSE(doc.state.DataNotSaved);
}

}  // namespace
}  // namespace qv
