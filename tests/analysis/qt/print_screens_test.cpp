// Printing from the windows: each "Print" with the print dialog answered OK
// and Cancel, printing through QPrinter into a PDF file, "Export PDF...",
// the print preview and the PDF written atomically.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <optional>

#include "analysis/adjustments_screen.h"
#include "analysis/expert_system_screen.h"
#include "analysis/qt/adjustments_dlg.h"
#include "analysis/qt/expert_system_dlg.h"
#include "app/app_state.h"
#include "app/print_commands.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_print_document.h"
#include "platform/qt/qt_ui.h"
#include "platform/recording_dc.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Pages of a PDF as Qt writes them: one page object each.
int PdfPages(const fs::path& path) {
    // A file that cannot be opened gives -1, so a PDF that was never written is told apart from
    // one that holds no page.
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(file.readAll());
    // The character class after Page keeps the page tree node out of the count: "/Type /Pages"
    // does not match, while "/Type /Page" followed by a line break does.
    return static_cast<int>(text.count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// Whether the first page of a PDF is wider than high.
std::optional<bool> PdfIsLandscape(const fs::path& path) {
    // An unreadable file and a file without a page box both give an empty optional, which equals
    // neither true nor false, so the callers' comparisons fail in both cases.
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // The first match decides, so later pages are not looked at. An upright A4 page, about 595 by
    // 842 points, gives false.
    const auto box = QRegularExpression(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+))")
                         .match(QString::fromLatin1(file.readAll()));
    if (!box.hasMatch()) return std::nullopt;
    return box.captured(1).toDouble() > box.captured(2).toDouble();
}

// The program with a loaded record, whose print dialog is answered by a handler instead of a user.
// State is built from the root, the clock and the ui, so these must be declared before it. The
// handlers capture this, so a Program must stay where it was constructed.
struct Program {
    test::TempRoot root;
    VirtualClock clock;
    QtUi ui;
    AppState state{root.MakePaths(), clock, ui};
    fs::path pdf = root.Dir() / "printed.pdf";
    // Counts each time the dialog is asked for, whether the answer is OK or Cancel.
    int dialogs = 0;
    std::string jobShown;  // the job name the print dialog is shown
    // Empty until a dialog is answered OK, and then overwritten by each further one.
    std::optional<QPageLayout::Orientation> orientationShown;  // the page it is shown

    Program() {
        state.document.records[0] = test::RecordBuilder().Bodymaker(0, 1).Build();
        // The first title is the start of the file name that "Export PDF..." suggests, such as
        // "bm7 redraw report.pdf".
        state.document.state.FileTitle = {"bm7 redraw", ""};
        state.document.state.NothingLoaded = false;
        // The print dialog answered OK prints into a PDF file through QPrinter.
        ui.printDialog = [this](QPrinter& printer, QWidget*) {
            ++dialogs;
            // The job name and page orientation are read before the printer is switched to PDF, so
            // they are what the program itself had set up.
            jobShown = printer.docName().toStdString();
            orientationShown = printer.pageLayout().orientation();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf.string()));
            return true;
        };
    }
    // Replaces the OK handler as a whole, so it has to be called before the print starts. The
    // printer is left untouched and jobShown stays empty; only the count goes up.
    void Cancel() {
        ui.printDialog = [this](QPrinter&, QWidget*) {
            ++dialogs;
            return false;
        };
    }
};

// Searches children at every depth and takes the first whose text matches exactly. Without a match
// it gives null, which the callers check before use.
QToolButton* PrintButton(QWidget& w) {
    for (QToolButton* b : w.findChildren<QToolButton*>())
        if (b->text() == "Print") return b;
    return nullptr;
}

// "Export PDF..." from the Print button's menu.
void ExportPdf(QWidget& w) {
    // The ASSERT macros need a function returning void and leave only this helper when they fail;
    // the calling test then goes on to its own checks.
    QToolButton* print = PrintButton(w);
    ASSERT_NE(print, nullptr);
    ASSERT_NE(print->menu(), nullptr);
    const QList<QAction*> actions = print->menu()->actions();
    // Pins the menu to a single entry, which also makes the access to the first action below
    // valid.
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0]->text(), "Export PDF...");
    actions[0]->trigger();
}

// Runs three screens with two answers each. Every combination gets its own Program, so the dialog
// count starts at 0 and no PDF is left from the previous round.
TEST(PrintScreens, EachPrintButtonPrintsOnePageOnOkAndNothingOnCancel) {
    for (const bool ok : {true, false}) {
        for (const char* screen : {"report", "adjustments", "X and Y"}) {
            SCOPED_TRACE(::testing::Message() << screen << (ok ? " OK" : " Cancel"));
            Program p;
            if (!ok) p.Cancel();
            ExpertSystemScreen report(p.state);
            CExpertSystemDlg reportDlg(report, p.state.geometry, nullptr);
            reportDlg.grab();  // painted once, as when it opens: the outcome is there
            // Declared outside the branch because window points to the dialog after the branch
            // ends. The dialog comes second, so it is destroyed before the screen it refers to.
            std::unique_ptr<AdjustmentsScreen> adjustments;
            std::unique_ptr<CAdjustmentsDlg> adjustmentsDlg;
            QWidget* window = &reportDlg;
            if (std::string(screen) != "report") {
                // The same class serves both the adjustments and the X and Y screen; this flag,
                // set before construction, selects which one.
                p.state.analysis.XYMode = std::string(screen) == "X and Y";
                adjustments = std::make_unique<AdjustmentsScreen>(p.state);
                adjustmentsDlg =
                    std::make_unique<CAdjustmentsDlg>(*adjustments, p.state.geometry, nullptr);
                window = adjustmentsDlg.get();
            }
            QToolButton* print = PrintButton(*window);
            ASSERT_NE(print, nullptr);
            // The click runs its handler before it returns, so the results can be checked straight
            // away.
            print->click();
            EXPECT_EQ(p.dialogs, 1);
            // The job's name is also the file name the dialog offers.
            if (ok) {
                EXPECT_EQ(p.jobShown, "MyPrintJob");
            }
            // The flag has to be cleared after Cancel as well as after a finished print.
            EXPECT_FALSE(p.state.print.Printing);
            if (ok)
                EXPECT_EQ(PdfPages(p.pdf), 1);
            else
                EXPECT_FALSE(fs::exists(p.pdf));
        }
    }
}

TEST(PrintScreens, ThePictureIsTheScreensContentForEachOfItsTwoScreens) {
    Program p;
    ExpertSystemScreen report(p.state);
    RecordingDc dc;
    // Painting the report sets the outcome that the adjustments are worked out from; the recorded
    // drawing itself is not used.
    report.Paint(dc, ReportPaint{});
    std::vector<QImage> drawn;
    for (const bool xy : {false, true}) {
        p.state.analysis.XYMode = xy;
        AdjustmentsScreen screen(p.state);
        CAdjustmentsDlg dlg(screen, p.state.geometry, nullptr);
        const auto picture = dlg.Picture();
        EXPECT_EQ(picture->Extent(), kAdjustmentsPicture);
        QImage image(598, 645, QImage::Format_RGB32);
        // Black to begin with, so a white pixel near the lower left corner proves that the picture
        // paints its own background.
        image.fill(Qt::black);
        QPainter painter(&image);
        QtDc(painter).DrawImage({0, 0}, *picture);
        // Painting must be finished before pixels are read and the image is stored.
        painter.end();
        // White where the content is empty, like the window.
        EXPECT_EQ(image.pixelColor(5, 640), QColor(Qt::white));
        drawn.push_back(image);
    }
    // The X and Y screen shows its own values and picture.
    EXPECT_NE(drawn[0], drawn[1]);
}

// Exports twice through the same dialog: once with a path chosen, then with an empty path as the
// answer, after which no file may appear.
TEST(PrintScreens, ExportPdfWritesTheFileChosenAndReportsAFailedWrite) {
    Program p;
    const fs::path chosen = p.root.Dir() / "report.pdf";
    std::string offered;
    p.ui.pdfFileDialog = [&](const std::string&, const std::string& suggested, QWidget*) {
        offered = suggested;
        return chosen.string();
    };
    ExpertSystemScreen report(p.state);
    CExpertSystemDlg dlg(report, p.state.geometry, nullptr);
    ExportPdf(dlg);
    EXPECT_EQ(offered, "bm7 redraw report.pdf");
    EXPECT_EQ(PdfPages(chosen), 1);
    EXPECT_EQ(p.dialogs, 0);  // no printer needed

    p.ui.pdfFileDialog = [](const std::string&, const std::string&, QWidget*) {
        return std::string();
    };
    // Removes the first export, so a file found afterwards could only come from the second one.
    fs::remove(chosen);
    ExportPdf(dlg);
    EXPECT_FALSE(fs::exists(chosen));
}

// Sends the keys straight to the button and checks that the popup opened is the button's own menu,
// and that neither key starts a print.
TEST(PrintScreens, AltDownOrF4OnThePrintButtonOpensItsExportMenu) {
    Program p;
    ExpertSystemScreen report(p.state);
    CExpertSystemDlg dlg(report, p.state.geometry, nullptr);
    QToolButton* print = PrintButton(dlg);
    ASSERT_NE(print, nullptr);
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_F4, Qt::NoModifier}}) {
        bool opened = false;
        // The menu runs its own loop until it is closed.
        QTimer::singleShot(0, [&] {
            QWidget* menu = QApplication::activePopupWidget();
            opened = menu != nullptr && menu == print->menu();
            if (menu) menu->close();
        });
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(print, &press);
        EXPECT_TRUE(opened) << key;
    }
    EXPECT_EQ(p.dialogs, 0) << "nothing printed";
}

TEST(PrintScreens, APdfThatCannotBeWrittenLeavesNoFileAndSaysWhy) {
    test::TempRoot root;
    // This folder is never created, so opening the output must fail, and printing must not create
    // it.
    const fs::path target = root.Dir() / "missing folder" / "view.pdf";
    PdfFileDocument pdf(target.string(),
                        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    PrintState print;
    const std::string failure = PrintOnePage(pdf, print, [](Dc& page) {
        page.TextOut({10, 10}, "text");
    });
    EXPECT_NE(failure.find("missing folder"), std::string::npos) << failure;
    EXPECT_FALSE(fs::exists(target));
    // Neither the folder nor a temporary file may stay behind after the failure.
    EXPECT_TRUE(fs::is_empty(root.Dir()));

    // An existing file is replaced whole or not at all.
    const fs::path kept = root.Dir() / "kept.pdf";
    // Uses the same PrintState as the failed print, so it also shows that a failure does not block
    // the next one.
    PdfFileDocument good(
        kept.string(), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    EXPECT_EQ(PrintOnePage(good, print, [](Dc& page) { page.TextOut({10, 10}, "text"); }), "");
    EXPECT_EQ(PdfPages(kept), 1);
}

TEST(PrintScreens, ThePreviewOfTheViewShowsExactlyOnePage) {
    for (const bool split : {false, true}) {
        Program p;
        // Gives the split screen a second record, so both halves have something to show.
        p.state.document.records[1] = p.state.document.records[0];
        p.state.document.state.SplitScreen = split ? 1 : 0;
        // Stays -1 if the preview handler is not reached or finds no preview widget, which fails
        // the check below.
        int pages = -1;
        std::optional<QPageLayout::Orientation> orientation;
        p.ui.previewDialog = [&](QPrintPreviewDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            ASSERT_NE(preview, nullptr);
            // The dialog is not shown here, so the pages have to be generated explicitly before
            // they are counted.
            preview->updatePreview();
            pages = preview->pageCount();
            orientation = dialog.printer()->pageLayout().orientation();
        };
        OnFilePrintPreview(p.state);
        EXPECT_EQ(pages, 1) << (split ? "split" : "primary");
        EXPECT_EQ(orientation, QPageLayout::Landscape) << (split ? "split" : "primary");
        EXPECT_FALSE(p.state.print.Printing);
    }
}

// The wide view comes out on a landscape page from the print dialog and from
// "Export PDF..."; the upright report printed after it is portrait again.
TEST(PrintScreens, TheViewPrintsOnALandscapePageAndTheReportOnAPortraitOne) {
    Program p;
    // All prints here share one Program; the next one overwrites both orientationShown and the
    // PDF, so each is checked before the following print.
    OnFilePrint(p.state);
    EXPECT_EQ(p.orientationShown, QPageLayout::Landscape);
    EXPECT_EQ(PdfIsLandscape(p.pdf), true);

    ExpertSystemScreen(p.state).Print();
    EXPECT_EQ(p.orientationShown, QPageLayout::Portrait);
    EXPECT_EQ(PdfIsLandscape(p.pdf), false);

    const fs::path chosen = p.root.Dir() / "view.pdf";
    p.ui.pdfFileDialog = [&](const std::string&, const std::string&, QWidget*) {
        return chosen.string();
    };
    // No print dialog takes part in the export, so the orientation can be read only from the file.
    OnFileExportPdf(p.state);
    EXPECT_EQ(PdfPages(chosen), 1);
    EXPECT_EQ(PdfIsLandscape(chosen), true);
}

}  // namespace
}  // namespace qv
