#include "platform/typed_values.h"

#include <gtest/gtest.h>

#include "platform/entry_form.h"
#include "platform/scripted_ui.h"

namespace qv {
namespace {

TEST(TypedValues, IntegersAndNumbersAsTheFrameworkTakesThem) {
    struct Case {
        const char* text;
        std::optional<long> integer;
        std::optional<double> number;
    };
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
    EXPECT_EQ(CheckTypedInteger("360", 0, 360), std::nullopt);
    EXPECT_EQ(CheckTypedNumber("2.5", 1.0, 2.0), "Please enter a number between 1 and 2.");
    EXPECT_EQ(CheckTypedNumber("x", 1.0, 2.0), "Please enter a number.");
    EXPECT_EQ(CheckTypedNumber("1.25", 1.0, 2.0), std::nullopt);
    EXPECT_EQ(FloatBoxText(0.113f), "0.113");
    EXPECT_EQ(FloatBoxText(1.0f), "1");
    EXPECT_EQ(FloatBoxText(57.5f), "57.5");
}

TEST(EntryForm, RefusedValueShowsTheMessageAndCountsAsCancelled) {
    ScriptedUi ui;
    EntryForm form(163, "Add a 'Marker'");
    form.Add({FormField::Kind::Integer, "Crank Angle", "", 0, 0, 360});
    form.Add({FormField::Kind::Text, "Event Description", "", 5});
    const auto typing = [](std::string angle, std::string text) {
        return std::function<int(ModalScreen&)>([=](ModalScreen& s) {
            auto& f = static_cast<EntryForm&>(s);
            f.fields[0].text = angle;
            f.fields[1].text = text;
            return kIdOk;
        });
    };
    ui.replies = {typing("400", "ok")};
    EXPECT_EQ(RunEntryForm(ui, form), kIdCancel);
    EXPECT_EQ(ui.shown.back().texts.at(0), "Please enter an integer between 0 and 360.");
    ui.replies = {typing("40", "toolong")};
    EXPECT_EQ(RunEntryForm(ui, form), kIdCancel);
    EXPECT_EQ(ui.shown.back().texts.at(0), "Please enter no more than 5 characters.");
    ui.replies = {typing("40", "fine")};
    EXPECT_EQ(RunEntryForm(ui, form), kIdOk);
    EXPECT_EQ(form.fields[1].text, "fine");

    ui.replies = {kIdCancel};
    EXPECT_EQ(RunEntryForm(ui, form), kIdCancel);
}

}  // namespace
}  // namespace qv
