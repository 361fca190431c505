#pragma once
// A small modal screen of labelled boxes (a name to save under, a new
// folder, a marker's angle and text, two check boxes): the core holds the
// caption, the fields and what was typed, and checks the typed values as the
// framework's data exchange does. One Qt dialog shows every such form.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace qv {

struct FormField {
    enum class Kind {
        Text,     // a line of text, at most maxChars characters (0: no limit)
        Integer,  // a whole number within [min, max]
        Number,   // a decimal number within [min, max]
        Check,    // a check box; text "1" when ticked, "0" when not
        Shown,    // a read-only box showing text
        Note,     // a line of explanation
    };
    Kind kind = Kind::Text;
    std::string label;
    std::string text;
    std::size_t maxChars = 0;
    double min = 0, max = 0;  // Integer, Number; no range check when min > max
    bool enabled = true;

    bool Ticked() const { return text == "1"; }
};

class EntryForm final : public ModalScreen {
  public:
    EntryForm(int dialogId, std::string caption) : caption(std::move(caption)), id_(dialogId) {}
    int DialogId() const override { return id_; }

    std::string caption;
    std::string group;  // the frame around the fields; empty for none
    std::vector<FormField> fields;
    std::vector<std::string> buttons = {"OK", "Cancel"};

    // Appends a field and returns its index.
    std::size_t Add(FormField field);
    // The framework's message for the first typed value that cannot be
    // taken; nothing when every value is taken.
    std::optional<std::string> Check() const;
    // The index of the first field Check refuses.
    std::optional<std::size_t> RefusedField() const;

  private:
    int id_;
};

// Runs the form: kIdOk when its values are taken, else kIdCancel. The window
// itself stays open while a value is refused; a form that still comes back
// with one gets the framework's message and counts as cancelled.
int RunEntryForm(Ui& ui, EntryForm& form);

// The framework's message box for a refused typed value.
void TellRefusedValue(Ui& ui, const std::string& message);

}  // namespace qv
