#pragma once
// A small modal screen of fixed texts, entry fields, radio buttons, check
// boxes and buttons, one item a row, for the screens that need more than a
// FixedDialog: the calibration's instruction pages and the small boxes that
// ask for a name, a folder or a marker. The core fills it and reads the
// entries back; typed values are checked as the framework's data exchange
// does. The Qt side lays the items out in order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace qv {

enum class FormKind { Text, Field, Choice, Check, Button, FooterButton };

// What a field's typed value must be before a button other than the close
// button takes it.
enum class FieldCheck {
    None,
    Length,   // at most maxLength characters as stored (0: no limit)
    Integer,  // a whole number within [min, max]
};

struct FormItem {
    FormKind kind = FormKind::Text;
    std::string text;  // the text, the field's label or the button's caption
    bool enabled = true;
    std::string value;  // Field: the entry
    std::string unit;   // Field: the read-only unit box beside it (empty: none)
    bool readOnly = false;
    int maxLength = 0;  // Field: the most the box takes; 0 for no limit
    FieldCheck check = FieldCheck::None;
    long min = 0, max = 0;  // FieldCheck::Integer
    bool checked = false;   // Choice and Check
    int answer = 0;         // Button, FooterButton: what Run returns when it is pressed
};

// Page: every item on a row across the window, the footer buttons centred
// below (the instruction pages). Boxes: the labels in a column beside their
// boxes, inside a frame titled `group`, the footer buttons at the bottom
// right (the small entry boxes).
enum class FormLayout { Page, Boxes };

class FormScreen final : public ModalScreen {
  public:
    FormScreen(int dialogId, std::string caption, FormLayout layout = FormLayout::Page)
        : caption(std::move(caption)), layout(layout), id_(dialogId) {}
    int DialogId() const override { return id_; }

    std::string caption;
    FormLayout layout;
    std::string group;  // Boxes: the frame's title; empty for none
    std::vector<FormItem> items;
    int defaultButton = 0;  // a button's number, in the order buttons were added

    int AddText(std::string text, bool enabled = true);
    int AddField(std::string label, std::string value, std::string unit = {}, int maxLength = 0,
                 bool readOnly = false);
    // A field of at most maxLength stored characters (0: no limit).
    int AddTextField(std::string label, std::string value, int maxLength);
    int AddIntegerField(std::string label, std::string value, long min, long max);
    int AddChoice(std::string text);
    int AddCheck(std::string text, bool checked = false, bool enabled = true);
    int AddButton(std::string text, bool enabled = true);
    int AddFooterButton(std::string text);
    // The framework's "OK" and "Cancel", answering kIdOk and kIdCancel.
    void AddOkCancel();

    // The answer of the button captioned `text`: buttons are numbered in the
    // order they were added, inline and footer alike, except OK and Cancel
    // (see AddOkCancel); −1 for a caption the screen does not have.
    int ButtonNumber(std::string_view text) const;
    // The answer given when the window is closed: the last footer button's.
    int CloseAnswer() const;
    // The n-th entry field (0 the first), or nullptr.
    FormItem* Field(int n);

    // The radio button chosen, counted among the choices; −1 for none.
    int Chosen() const;
    void Choose(int choice);

    // The index of the first item whose typed value cannot be taken, and the
    // framework's message for it; nothing when every value is taken.
    std::optional<std::size_t> RefusedItem() const;
    std::optional<std::string> Refusal() const;

    // Shows the screen and returns the answer of the button pressed. The
    // window stays open while a typed value is refused; a screen that still
    // comes back with one gets the framework's message and counts as closed.
    int Run(Ui& ui);

  private:
    int Add(FormItem item);
    int id_;
};

// The framework's message box for a refused typed value.
void TellRefusedValue(Ui& ui, const std::string& message);

}  // namespace qv
