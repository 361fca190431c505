/*
 * Checks how typed text turns into numbers, which message a refused value gives, and how a form
 * applies those checks when it is closed. The first two tests call the parsing, checking and
 * formatting functions directly. The last one runs a FormScreen on a ScriptedUi whose queued
 * replies fill in the fields, so the indexes the replies write to must follow the order of the Add
 * calls.
 */
#include "platform/typed_values.h"

#include <gtest/gtest.h>

#include "platform/form_screen.h"
#include "platform/scripted_ui.h"

namespace qv {
namespace {

TEST(TypedValues, IntegersAndNumbersAsTheFrameworkTakesThem) {
    struct Case {
        const char* text;
        std::optional<long> integer;
        std::optional<double> number;
    };
    // An empty optional means refused. The whole text has to parse, so "12a" gives nothing, and
    // 99999999999 is no integer even where long has 64 bits.
    const Case cases[] = {
        {"12", 12, 12.0},  {" -7 ", -7, -7.0},
        {"+5", 5, 5.0},    {"", {}, {}},
        {"12a", {}, {}},   {"1.5", {}, 1.5},
        {"1e-1", {}, 0.1}, {"nan", {}, {}},
        {"inf", {}, {}},   {"99999999999", {}, 99999999999.0},
        {"-", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseTypedInteger(c.text), c.integer) << c.text;
        EXPECT_EQ(ParseTypedNumber(c.text), c.number) << c.text;
    }
}

TEST(TypedValues, RangeMessages) {
    EXPECT_EQ(CheckTypedInteger("361", 0, 360), "Please enter an integer between 0 and 360.");
    EXPECT_EQ(CheckTypedInteger("abc", 0, 360), "Please enter an integer.");
    // No message means accepted: the upper limit itself is still in range.
    EXPECT_EQ(CheckTypedInteger("360", 0, 360), std::nullopt);
    EXPECT_EQ(CheckTypedNumber("2.5", 1.0, 2.0), "Please enter a number between 1 and 2.");
    EXPECT_EQ(CheckTypedNumber("x", 1.0, 2.0), "Please enter a number.");
    EXPECT_EQ(CheckTypedNumber("1.25", 1.0, 2.0), std::nullopt);
    EXPECT_EQ(FloatBoxText(0.113f), "0.113");
    EXPECT_EQ(FloatBoxText(1.0f), "1");
    EXPECT_EQ(FloatBoxText(57.5f), "57.5");
}

TEST(FormScreen, RefusedValueShowsTheMessageAndCountsAsCancelled) {
    ScriptedUi ui;
    FormScreen form(163, "Add a 'Marker'", FormLayout::Boxes);
    form.AddIntegerField("Crank Angle", "", 0, 360);
    form.AddTextField("Event Description", "", 5);
    form.AddOkCancel();
    const auto typing = [](std::string angle, std::string text) {
        return std::function<int(ModalScreen&)>([=](ModalScreen& s) {
            auto& f = static_cast<FormScreen&>(s);
            f.items[0].value = angle;
            f.items[1].value = text;
            return kIdOk;
        });
    };
    ui.replies = {typing("400", "ok")};
    // The reply returns kIdOk, yet Run reports a cancel because 400 is above 360.
    EXPECT_EQ(form.Run(ui), kIdCancel);
    EXPECT_EQ(ui.shown.back().texts.at(0), "Please enter an integer between 0 and 360.");
    // Seven characters against a limit of 5; the angle is valid here, so the message is the text
    // field's.
    ui.replies = {typing("40", "toolong")};
    EXPECT_EQ(form.Run(ui), kIdCancel);
    EXPECT_EQ(ui.shown.back().texts.at(0), "Please enter no more than 5 characters.");
    ui.replies = {typing("40", "fine")};
    EXPECT_EQ(form.Run(ui), kIdOk);
    EXPECT_EQ(form.items[1].value, "fine");

    ui.replies = {kIdCancel};
    EXPECT_EQ(form.Run(ui), kIdCancel);
}

}  // namespace
}  // namespace qv
