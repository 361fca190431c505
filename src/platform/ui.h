#pragma once
// Every message box and every modal screen is reached through Ui. The program
// uses QtUi (real windows); tests and the command-line tool use ScriptedUi,
// which records what was shown and answers as told.

#include <functional>
#include <string>
#include <vector>

#include "platform/dc.h"

namespace qv {

class PrintDocument;

// The way a printout's page is laid out: the print dialog, the preview and
// the PDF start on it, and the user may still turn the page in the dialog.
enum class PageOrientation { Portrait, Landscape };

enum class DialogIcon { None, Information, Warning, Error, Question };

// A small modal screen with fixed texts and a row of buttons: a message box
// (id 0) or one of the system's numbered screens.
struct FixedDialog {
    int id = 0;
    std::string caption;
    std::vector<std::string> texts;    // in display order, top to bottom
    std::vector<std::string> buttons;  // in display order; the answer is the index
    int defaultButton = 0;
    int closeButton = -1;  // the answer when the window is closed; −1: the last button
    DialogIcon icon = DialogIcon::None;
    // A picture under the texts, drawn on a surface of pictureSize (none when empty).
    std::function<void(Dc&)> picture;
    Size pictureSize{};
};

// Results of a modal screen, as the framework's.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// A modal screen with a state of its own (set-up editor, expert system...).
// The core builds it and hands it to Ui::RunModal; the Qt side shows the
// window registered for its DialogId and edits the object.
class ModalScreen {
  public:
    virtual ~ModalScreen() = default;
    virtual int DialogId() const = 0;
};

class Ui {
  public:
    virtual ~Ui() = default;

    // Shows the box and returns the index of the button chosen.
    virtual int Ask(const FixedDialog& dialog) = 0;
    // Runs the screen and returns kIdOk, kIdCancel or the screen's own result.
    virtual int RunModal(ModalScreen& screen) = 0;
    // Gives the user interface a turn between readings of a live screen.
    virtual void PumpMessages() = 0;

    // The standard print dialog: the printer chosen, or nullptr when the user
    // cancels. The document stays valid until the next one is chosen. A Ui
    // without printers answers as a cancelled dialog.
    virtual PrintDocument* ChoosePrinter(PageOrientation /*orientation*/) { return nullptr; }
    // "Export PDF...": a PDF file the user names (the dialog starts in `folder`,
    // home when empty, offering `suggestedName`), or nullptr when the user
    // cancels; valid as ChoosePrinter's.
    virtual PrintDocument* ChoosePdfFile(const std::string& /*folder*/,
                                         const std::string& /*suggestedName*/,
                                         PageOrientation /*orientation*/) {
        return nullptr;
    }
    // The print preview of the pages `print` draws on the document it is given.
    virtual void PrintPreview(PageOrientation /*orientation*/,
                              const std::function<void(PrintDocument&)>& /*print*/) {}
    // "P&rint Setup...": the printer's page settings, used by every later print.
    virtual void PrintSetup() {}

    // A message box with one "OK" button.
    void Tell(const std::string& caption, const std::string& text,
              DialogIcon icon = DialogIcon::Information) {
        Ask(FixedDialog{0, caption, {text}, {"OK"}, 0, 0, icon});
    }
};

}  // namespace qv
