#pragma once
// The Ui of the program: real message boxes and the modal screens registered
// for their dialog numbers.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ui.h"

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace qv {

class QtUi final : public Ui {
  public:
    using ScreenRunner = std::function<int(ModalScreen&, QWidget* parent)>;

    explicit QtUi(QWidget* parent = nullptr);
    ~QtUi() override;
    void SetParent(QWidget* parent) { parent_ = parent; }
    void Register(int dialogId, ScreenRunner runner) { runners_[dialogId] = std::move(runner); }

    int Ask(const FixedDialog& dialog) override;
    int RunModal(ModalScreen& screen) override;
    void PumpMessages() override;
    PrintDocument* ChoosePrinter() override;
    PrintDocument* ChoosePdfFile(const std::string& suggestedName) override;
    void PrintPreview(const std::function<void(PrintDocument&)>& print) override;
    void PrintSetup() override;

    // The printer every print, preview and PDF page follows (the system's
    // default printer until the user chooses another).
    QPrinter& Printer();
    // The standard dialogs; a test puts its own in their place. The print
    // and page-setup dialogs answer true for OK; the file dialog answers the
    // path chosen, empty when cancelled.
    std::function<bool(QPrinter&, QWidget* parent)> printDialog;
    std::function<bool(QPrinter&, QWidget* parent)> pageSetupDialog;
    std::function<std::string(const std::string& suggestedName, QWidget* parent)> pdfFileDialog;
    std::function<void(QPrintPreviewDialog&)> previewDialog;

  private:
    QWidget* parent_;
    std::map<int, ScreenRunner> runners_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PrintDocument> document_;  // the last one chosen
};

}  // namespace qv
