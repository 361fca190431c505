/*
 * Checks the marker list at three levels: the plain list functions, the fixed slots of a set-up
 * file, and the screen with its add and edit boxes. The list is kept in order of angle with one
 * marker to an angle, so an insert or edit can replace a neighbour or move a row. Texts are UTF-8
 * in the list, while the slots hold bytes that may be in the Windows code page. The conversion
 * happens in MarkersOf and StoreMarkers.
 */
#include "app/marker_list.h"

#include <gtest/gtest.h>

#include "app/markers_screen.h"
#include "platform/binio.h"
#include "platform/scripted_ui.h"

namespace qv {
namespace {

std::vector<int> Angles(const MarkerList& list) {
    std::vector<int> angles;
    for (const Marker& m : list) angles.push_back(m.angle);
    return angles;
}

TEST(MarkerList, OrderedInsertReplacesOnAnEqualAngle) {
    MarkerList list;
    InsertMarker(list, {200, "two hundred"});
    InsertMarker(list, {100, "one hundred"});
    InsertMarker(list, {150, "one fifty"});
    EXPECT_EQ(Angles(list), (std::vector<int>{100, 150, 200}));
    InsertMarker(list, {150, "new text"});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].text, "new text");
    // 0 and 360 are different keys here, although they are the same point on a circle, so both
    // markers stay.
    InsertMarker(list, {360, "end"});
    InsertMarker(list, {0, "start"});
    EXPECT_EQ(Angles(list), (std::vector<int>{0, 100, 150, 200, 360}));
}

TEST(MarkerList, EditToAnotherMarkersAngleReplacesItAndShrinksTheList) {
    MarkerList list = {{100, "a"}, {150, "b"}, {200, "c"}};
    // Row 0 moves from 100 to 200 and takes the place of the marker already there, so three rows
    // become two.
    EditMarker(list, 0, {200, "edited"});
    EXPECT_EQ(list, (MarkerList{{150, "b"}, {200, "edited"}}));
    // The edited marker moves from row 1 to row 0. A row number held from before an edit may
    // therefore name another marker afterwards.
    EditMarker(list, 1, {120, "moved"});
    EXPECT_EQ(list, (MarkerList{{120, "moved"}, {150, "b"}}));
    DeleteMarker(list, 0);
    DeleteMarker(list, 5);  // no such row: nothing
    EXPECT_EQ(list, (MarkerList{{150, "b"}}));
}

TEST(MarkerList, SetupSlotsBeyondTheCountKeepWhatTheyHeld) {
    SetupFile setup;
    StoreMarkers(setup, {{10, "x"}, {20, "y"}, {30, "z"}});
    // Only slot 0 and the count are written; slot 1 still holds "y" from the first store but is no
    // longer read, as the count is 1.
    StoreMarkers(setup, {{15, "only"}});
    EXPECT_EQ(setup.MarkerCount, 1);
    EXPECT_EQ(TextOf(setup.Markers[1].Text), "y");
    EXPECT_EQ(MarkersOf(setup), (MarkerList{{15, "only"}}));
    setup.MarkerCount = 40;  // a damaged count reads no further than the 16 slots
    EXPECT_EQ(MarkersOf(setup).size(), 16u);
}

TEST(MarkerList, TextsShowAsUtf8AndKeepTheirBytesUntilEdited) {
    SetupFile setup;
    SetText(setup.Markers[0].Text, "Dome 20\xB0");  // Windows-1252
    SetText(setup.Markers[1].Text, "5\xC2\xB5m");   // UTF-8 of an earlier build
    setup.Markers[1].Angle = 90;
    setup.MarkerCount = 2;
    MarkerList list = MarkersOf(setup);
    // A lone B0 byte is not valid UTF-8 and is read as the code page, while C2 B5 is valid and is
    // read as UTF-8. Both show as proper characters.
    EXPECT_EQ(list, (MarkerList{{0, "Dome 20\u00B0"}, {90, "5\u00B5m"}}));
    // The new marker at 45 pushes the one at 90 from slot 1 to slot 2. Its original bytes have to
    // move with it, which the last check confirms.
    InsertMarker(list, {45, "Nose 30\u00B0"});
    StoreMarkers(setup, list);
    EXPECT_EQ(TextOf(setup.Markers[0].Text), "Dome 20\xB0");
    EXPECT_EQ(TextOf(setup.Markers[1].Text), "Nose 30\xB0") << "typed: the code page";
    EXPECT_EQ(TextOf(setup.Markers[2].Text), "5\xC2\xB5m");
}

// Fills an add or edit box and confirms it. Item 0 is the angle and item 1 the text; the copies
// captured keep the strings alive until the box is shown.
std::function<int(ModalScreen&)> Typing(std::string angle, std::string text) {
    return [=](ModalScreen& s) {
        auto& form = static_cast<FormScreen&>(s);
        form.items[0].value = angle;
        form.items[1].value = text;
        return kIdOk;
    };
}

TEST(MarkersScreen, AddEditDeleteThroughTheirBoxes) {
    ScriptedUi ui;
    MarkersScreen screen({{100, "a"}}, ui);
    ui.replies = {Typing("50", "Cup feed")};
    screen.Add();
    EXPECT_EQ(ui.Last(kAddMarkerDialogId)->id, 163);
    EXPECT_EQ(screen.Rows(),
              (std::vector<std::vector<std::string>>{{"50", "Cup feed"}, {"100", "a"}}));
    EXPECT_TRUE(screen.changed);

    screen.changed = false;
    // This follows the Add above, so it also shows that adding a marker does not select it.
    screen.Edit();  // no selection: nothing shown
    screen.Delete();
    EXPECT_EQ(ui.Last(kEditMarkerDialogId), nullptr);
    EXPECT_FALSE(screen.changed);

    // Editing shows the marker and takes an angle beyond 360 as the field holds it.
    screen.selected = 1;
    ui.replies = {[](ModalScreen& s) {
        auto& form = static_cast<FormScreen&>(s);
        EXPECT_EQ(form.caption, "Edit a 'Marker'");
        EXPECT_EQ(form.items[0].value, "100");
        EXPECT_EQ(form.items[1].value, "a");
        form.items[0].value = "400";
        return kIdOk;
    }};
    screen.Edit();
    // 400 is stored as typed, with no wrap to 40 and no limit at 360.
    EXPECT_EQ(screen.list, (MarkerList{{50, "Cup feed"}, {400, "a"}}));

    screen.selected = 0;
    screen.Delete();
    EXPECT_EQ(screen.list, (MarkerList{{400, "a"}}));

    // A cancelled box changes nothing.
    screen.changed = false;
    ui.replies = {kIdCancel};
    screen.Add();
    EXPECT_FALSE(screen.changed);
}

TEST(MarkersScreen, ThirtyOneCharactersOfTheCodePageFillTheField) {
    ScriptedUi ui;
    MarkersScreen screen({}, ui);
    // The field's limit counts characters of the code page: 30 + 1 = 31 fit, although the degree
    // sign takes two bytes in UTF-8. A limit on UTF-8 bytes would cut the sign off.
    const std::string typed = std::string(30, 'x') + "\u00B0";  // 32 bytes of UTF-8
    ui.replies = {Typing("10", typed)};
    screen.Add();
    ASSERT_EQ(screen.list, (MarkerList{{10, typed}}));
    SetupFile setup;
    StoreMarkers(setup, screen.list);
    EXPECT_EQ(TextOf(setup.Markers[0].Text), std::string(30, 'x') + "\xB0");
}

TEST(MarkersScreen, AddOnAFullListDoesNothing) {
    ScriptedUi ui;
    MarkerList full;
    // Sixteen markers fill every slot of a set-up file, so Add returns before it opens a box.
    for (int i = 0; i < 16; ++i) full.push_back({i * 10, "m"});
    MarkersScreen screen(full, ui);
    screen.Add();
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_FALSE(screen.changed);
}

TEST(MarkersScreen, EditMarkersReportsOkAndChange) {
    ScriptedUi ui;
    ui.replies = {[](ModalScreen& s) {
        auto& screen = static_cast<MarkersScreen&>(s);
        screen.selected = 0;
        screen.Delete();
        return kIdCancel;
    }};
    // ok and changed are independent: Cancel after a deletion gives ok false and changed true, so
    // a caller has to look at both.
    MarkerEditResult r = EditMarkers(ui, {{1, "x"}});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.changed);
    // The one queued reply is used up, and the scripted UI then answers as if OK were pressed.
    r = EditMarkers(ui, {{1, "x"}});  // OK without a change
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(r.list, (MarkerList{{1, "x"}}));
}

}  // namespace
}  // namespace qv
