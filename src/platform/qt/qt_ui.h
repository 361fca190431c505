#pragma once
// The Ui of the program: real message boxes and the modal screens registered
// for their dialog numbers.

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/ui.h"

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace qv {

class QtUi final : public Ui {
  public:
    explicit QtUi(QWidget* parent = nullptr);
    ~QtUi() override;
    void SetParent(QWidget* parent) { parent_ = parent; }
    // Registers the window of the screens of type S shown under dialogId (in
    // place of an earlier one); the runner gets the screen as S. A screen of
    // another type shown under that number is a mistake of the registration
    // (std::logic_error).
    template <std::derived_from<ModalScreen> S>
    void RegisterScreen(std::function<int(S&, QWidget* parent)> run, int dialogId = S::kDialogId) {
        Register(dialogId, [run = std::move(run), dialogId](ModalScreen& screen, QWidget* parent) {
            auto* typed = dynamic_cast<S*>(&screen);
            if (!typed) throw std::logic_error(MismatchText(dialogId));
            return run(*typed, parent);
        });
    }
    bool HasRunner(int dialogId) const { return runners_.count(dialogId) != 0; }

    int Ask(const FixedDialog& dialog) override;
    int RunModal(ModalScreen& screen) override;
    void PumpMessages() override;
    PrintDocument* ChoosePrinter(PageOrientation orientation) override;
    PrintDocument* ChoosePdfFile(const std::string& folder, const std::string& suggestedName,
                                 PageOrientation orientation) override;
    void PrintPreview(PageOrientation orientation,
                      const std::function<void(PrintDocument&)>& print) override;
    void PrintSetup() override;

    // The printer every print, preview and PDF page follows (the system's
    // default printer until the user chooses another).
    QPrinter& Printer();
    // The printer turned to the orientation a printout asks for.
    QPrinter& Printer(PageOrientation orientation);
    // The standard dialogs; a test puts its own in their place. The print
    // and page-setup dialogs answer true for OK; the file dialog answers the
    // path chosen, empty when cancelled.
    std::function<bool(QPrinter&, QWidget* parent)> printDialog;
    std::function<bool(QPrinter&, QWidget* parent)> pageSetupDialog;
    std::function<std::string(const std::string& folder, const std::string& suggestedName,
                              QWidget* parent)>
        pdfFileDialog;
    std::function<void(QPrintPreviewDialog&)> previewDialog;

  private:
    using ScreenRunner = std::function<int(ModalScreen&, QWidget* parent)>;
    void Register(int dialogId, ScreenRunner runner);
    static std::string MismatchText(int dialogId);

    QWidget* parent_;
    std::map<int, ScreenRunner> runners_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PrintDocument> document_;  // the last one chosen
};

}  // namespace qv
