#pragma once
// A small modal screen of fixed texts, entry fields, radio buttons, a check
// box and buttons, one item a row, for the screens that need more than a
// FixedDialog. The core fills it and reads the entries back; the Qt side lays
// the items out in order (footer buttons in one row at the bottom).

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace qv {

enum class FormKind { Text, Field, Choice, Check, Button, FooterButton };

struct FormItem {
    FormKind kind = FormKind::Text;
    std::string text;  // the text, the field's label or the button's caption
    bool enabled = true;
    std::string value;  // Field: the entry
    std::string unit;   // Field: the read-only unit box beside it (empty: none)
    bool readOnly = false;
    int maxLength = 0;     // Field: 0 for no limit
    bool checked = false;  // Choice and Check
};

class FormScreen final : public ModalScreen {
  public:
    FormScreen(int dialogId, std::string caption) : caption(std::move(caption)), id_(dialogId) {}
    int DialogId() const override { return id_; }

    std::string caption;
    std::vector<FormItem> items;
    int defaultButton = 0;  // a button's number (see Run)

    int AddText(std::string text, bool enabled = true);
    int AddField(std::string label, std::string value, std::string unit = {}, int maxLength = 0,
                 bool readOnly = false);
    int AddChoice(std::string text);
    int AddCheck(std::string text);
    int AddButton(std::string text, bool enabled = true);
    int AddFooterButton(std::string text);

    // Buttons are numbered in the order they were added, inline and footer
    // alike; −1 for a caption the screen does not have.
    int ButtonNumber(std::string_view text) const;
    int ButtonCount() const;
    // The number given when the window is closed: the last footer button.
    int CloseAnswer() const;
    // The n-th entry field (0 the first), or nullptr.
    FormItem* Field(int n);

    // The radio button chosen, counted among the choices; −1 for none.
    int Chosen() const;
    void Choose(int choice);

    // Shows the screen and returns the number of the button pressed.
    int Run(Ui& ui);

  private:
    int Add(FormItem item);
    int id_;
};

}  // namespace qv
