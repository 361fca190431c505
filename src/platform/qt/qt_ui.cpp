/*
 * Shows message boxes, printing dialogs and registered screens over one parent window. Printing
 * goes through a single QPrinter, made on first use and shared by setup, print, preview and the
 * PDF layout, so what the user sets in one dialog carries over to the next. The Choose methods own
 * the document they return; its pointer lasts until the next Choose call or the end of this
 * object. RunModal finds a screen's runner by dialog number, so registration has to come first.
 */
#include "platform/qt/qt_ui.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/print_job.h"
#include "platform/qt/qt_dc.h"

#include "platform/qt/qt_print_document.h"

namespace qv {

namespace {

QStyle::StandardPixmap IconOf(DialogIcon icon) {
    switch (icon) {
        case DialogIcon::Information:
            return QStyle::SP_MessageBoxInformation;
        case DialogIcon::Warning:
            return QStyle::SP_MessageBoxWarning;
        case DialogIcon::Error:
            return QStyle::SP_MessageBoxCritical;
        case DialogIcon::Question:
            return QStyle::SP_MessageBoxQuestion;
        case DialogIcon::None:
            break;
    }
    // Reached for None, for which Ask adds no icon at all.
    return QStyle::SP_CustomBase;
}

bool ShowPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    // Everything printed is one page.
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

bool ShowPageSetupDialog(QPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::string ShowPdfFileDialog(const std::string& folder, const std::string& suggestedName,
                              QWidget* parent) {
    // An empty folder starts the dialog in the user's home directory.
    const QDir start = folder.empty() ? QDir::home() : QDir(QString::fromStdString(folder));
    QString path = QFileDialog::getSaveFileName(
        parent, "Export PDF", start.filePath(QString::fromStdString(suggestedName)),
        "PDF files (*.pdf)");
    if (path.isEmpty()) return {};
    // Only the part after the last dot counts, in either case: "plan.PDF" stays, while "plan.v2"
    // becomes "plan.v2.pdf".
    if (QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) != 0) path += ".pdf";
    return path.toStdString();
}

// Wide enough that a sentence reads as a line, not as a column of words:
// the longest line of the texts, between 40 and 80 average characters, and
// never less than the longest word (a path) where the screen allows.
int TextWidthFor(const std::vector<std::string>& texts, const QWidget& box) {
    const QFontMetrics metrics(box.font());
    int longestLine = 0, longestWord = 0;
    for (const auto& t : texts) {
        for (const QString& line : QString::fromStdString(t).split('\n')) {
            longestLine = std::max(longestLine, metrics.horizontalAdvance(line));
            for (const QString& word : line.split(' '))
                longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
        }
    }
    const int character = metrics.averageCharWidth();
    // With an average character of 7 pixels the range is 280 to 560, so a 900 pixel line wraps at
    // 560. A 600 pixel word then widens that to 614.
    int width = std::clamp(longestLine, 40 * character, 80 * character);
    // A little room over the longest word: the label lays its text out with
    // a margin of its own.
    width = std::max(width, longestWord + 2 * character);
    // The screen limit comes last so that it wins even over the longest word: 1920 available
    // pixels allow 1536. Without a screen there is no limit.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width() * 4 / 5);
    return width;
}

}  // namespace

QtUi::QtUi(QWidget* parent)
    : printDialog(ShowPrintDialog),
      pageSetupDialog(ShowPageSetupDialog),
      pdfFileDialog(ShowPdfFileDialog),
      previewDialog([](QPrintPreviewDialog& dialog) { dialog.exec(); }),
      parent_(parent) {}

// Defined here because deleting the printer needs the complete QPrinter, which the header only
// declares.
QtUi::~QtUi() = default;

QPrinter& QtUi::Printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Named before the first dialog, which offers the name as its file name.
        printer_->setDocName(kPrintJobName);
    }
    return *printer_;
}

QPrinter& QtUi::Printer(PageOrientation orientation) {
    QPrinter& printer = Printer();
    // The orientation stays on the shared printer, so a later PrintSetup opens with it.
    printer.setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
    return printer;
}

PrintDocument* QtUi::ChoosePrinter(PageOrientation orientation) {
    // Dropped before the dialog opens, so an earlier pointer is dead even when the user cancels
    // and null is returned.
    document_.reset();
    if (!printDialog(Printer(orientation), parent_)) return nullptr;
    document_ = std::make_unique<QtPrinterDocument>(Printer());
    return document_.get();
}

PrintDocument* QtUi::ChoosePdfFile(const std::string& folder, const std::string& suggestedName,
                                   PageOrientation orientation) {
    document_.reset();
    const std::string path = pdfFileDialog(folder, suggestedName, parent_);
    if (path.empty()) return nullptr;
    // The document keeps its own copy of the page layout; later changes to the printer do not
    // reach it.
    document_ = std::make_unique<PdfFileDocument>(path, Printer(orientation).pageLayout());
    return document_.get();
}

void QtUi::PrintPreview(PageOrientation orientation,
                        const std::function<void(PrintDocument&)>& print) {
    QPrintPreviewDialog dialog(&Printer(orientation), parent_);
    // The preview asks for painting again whenever its settings change, so each request gets a
    // fresh document and `print` must be able to run several times. Capturing it by reference
    // holds because the dialog is local and its connection ends with it.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&print](QPrinter* printer) {
        QtPrinterDocument document(*printer);
        print(document);
    });
    previewDialog(dialog);
}

void QtUi::PrintSetup() {
    pageSetupDialog(Printer(), parent_);
}

// Builds the box from the description, runs it modally and returns the index of the pressed
// button, or the close answer when the box is dismissed another way.
int QtUi::Ask(const FixedDialog& dialog) {
    QDialog box(parent_);
    box.setWindowTitle(QString::fromStdString(dialog.caption));
    auto* outer = new QVBoxLayout(&box);
    auto* body = new QHBoxLayout;
    if (dialog.icon != DialogIcon::None) {
        auto* icon = new QLabel;
        icon->setPixmap(box.style()->standardIcon(IconOf(dialog.icon)).pixmap(32, 32));
        icon->setAlignment(Qt::AlignTop);
        body->addWidget(icon);
    }
    auto* texts = new QVBoxLayout;
    // One width is worked out for all the texts, so their labels wrap alike.
    const int textWidth = TextWidthFor(dialog.texts, box);
    for (const auto& t : dialog.texts) {
        auto* label = new QLabel(QString::fromStdString(t));
        label->setWordWrap(true);
        label->setMinimumWidth(textWidth);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        texts->addWidget(label);
    }
    if (dialog.picture && dialog.pictureSize.cx > 0 && dialog.pictureSize.cy > 0) {
        QPixmap pixmap(dialog.pictureSize.cx, dialog.pictureSize.cy);
        // A new pixmap has undefined contents; the window colour lets the picture blend into the
        // box.
        pixmap.fill(box.palette().color(QPalette::Window));
        QPainter painter(&pixmap);
        QtDc dc(painter);
        dialog.picture(dc);
        // Painting must end before the label takes the pixmap.
        painter.end();
        auto* picture = new QLabel;
        picture->setPixmap(pixmap);
        picture->setAlignment(Qt::AlignCenter);
        texts->addWidget(picture);
    }
    body->addLayout(texts, 1);
    outer->addLayout(body);
    auto* row = new QHBoxLayout;
    row->addStretch();
    // A negative closeButton means the last button: with three buttons the answer is 2. With no
    // buttons it is -1.
    const int closeAnswer =
        dialog.closeButton >= 0 ? dialog.closeButton : static_cast<int>(dialog.buttons.size()) - 1;
    int answer = closeAnswer;
    QPushButton* safe = nullptr;
    for (std::size_t i = 0; i < dialog.buttons.size(); ++i) {
        auto* b = new QPushButton(QString::fromStdString(dialog.buttons[i]));
        // The default button also takes the focus: a focused button is the one
        // Enter presses, and the first button would otherwise have it.
        if (static_cast<int>(i) == dialog.defaultButton) {
            b->setDefault(true);
            safe = b;
        }
        // The index is captured by value because the loop moves on. The references hold because
        // exec returns before `box` and `answer` go out of scope.
        QObject::connect(b, &QPushButton::clicked, &box, [&box, &answer, i] {
            answer = static_cast<int>(i);
            box.accept();
        });
        row->addWidget(b);
    }
    row->addStretch();
    outer->addLayout(row);
    // The buttons become children of the box only when their row joins the outer layout, so focus
    // is set after that, when the box can remember it.
    if (safe) safe->setFocus(Qt::OtherFocusReason);
    box.exec();
    return answer;
}

void QtUi::Register(int dialogId, ScreenRunner runner) {
    // Assignment through the index replaces an earlier runner for the same number.
    runners_[dialogId] = std::move(runner);
}

std::string QtUi::MismatchText(int dialogId) {
    return "screen " + std::to_string(dialogId) +
           " is not of the type its window was registered for";
}

// An unregistered number shows a notice and counts as cancelled, so callers need no extra case. A
// registered runner given a screen of the wrong type throws std::logic_error, which passes through
// here.
int QtUi::RunModal(ModalScreen& screen) {
    const auto it = runners_.find(screen.DialogId());
    if (it == runners_.end()) {
        Tell("Quorvane", "This screen is not available yet.");
        return kIdCancel;
    }
    return it->second(screen, parent_);
}

void QtUi::PumpMessages() {
    // Handles what is pending and then returns. User input is included, so handlers may run, and
    // change state, before the caller continues.
    QApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace qv
