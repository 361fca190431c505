#pragma once
// A Ui for tests and the command-line tool: it records every box and screen
// shown and answers from a script. With no scripted reply left, a box gets its
// default button and a modal screen kIdOk.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/recording_print_document.h"
#include "platform/ui.h"

namespace qv {

class ScriptedUi final : public Ui {
  public:
    struct Shown {
        int id = 0;
        std::string caption;
        std::vector<std::string> texts;
        std::vector<std::string> buttons;
    };

    // A reply: a button index, a button label, or a function that works the
    // modal screen and returns its result.
    using Reply = std::variant<int, std::string, std::function<int(ModalScreen&)>>;

    std::vector<Shown> shown;
    std::deque<Reply> replies;
    // Called on every PumpMessages, e.g. to press a screen's stop button.
    std::function<void()> onPump;
    // Called with the id of every box and screen as it is shown, before it is
    // answered, e.g. to do what its instructions ask of the simulated machine.
    std::function<void(int id)> onShow;
    int pumpCount = 0;

    // The print dialogs are shown under these captions and answered kIdOk
    // (the default) or kIdCancel; OK hands out `printer` or `pdfFile`.
    static constexpr const char* kPrintCaption = "Print";
    static constexpr const char* kPdfCaption = "Export PDF";
    static constexpr const char* kPreviewCaption = "Print Preview";
    static constexpr const char* kSetupCaption = "Print Setup";
    RecordingPrintDocument printer;
    RecordingPrintDocument pdfFile;
    RecordingPrintDocument preview;
    std::string pdfName;    // the name offered for the last PDF file
    std::string pdfFolder;  // the folder its dialog started in
    // The orientation the last print dialog, preview or PDF file asked for.
    std::optional<PageOrientation> orientation;

    int Ask(const FixedDialog& dialog) override;
    int RunModal(ModalScreen& screen) override;
    void PumpMessages() override;
    PrintDocument* ChoosePrinter(PageOrientation orientation) override;
    PrintDocument* ChoosePdfFile(const std::string& folder, const std::string& suggestedName,
                                 PageOrientation orientation) override;
    void PrintPreview(PageOrientation orientation,
                      const std::function<void(PrintDocument&)>& print) override;
    void PrintSetup() override;

    // The last box or screen shown with this id, or nullptr.
    const Shown* Last(int id) const;
    // How many times a box or screen with this caption was shown.
    int CountShown(const std::string& caption) const;

  private:
    // A print dialog: recorded, answered by the next reply (OK when none).
    bool Confirm(const char* caption);
};

}  // namespace qv
