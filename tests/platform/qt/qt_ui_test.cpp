// The message boxes as a user meets them: which button Enter and Esc press,
// and how wide the box is.

#include "platform/qt/qt_ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/database_commands.h"
#include "record/quorv_doc.h"

namespace qv {
namespace {

// Presses `key` in the box QtUi shows next, as the keyboard would reach it:
// the widget with the focus first. Records which button had the focus.
struct KeyPress {
    int key;
    QString focused;
    int width = 0;
    int labelHeight = 0;
};

void PressInNextBox(KeyPress& press) {
    QTimer::singleShot(0, [&press] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        if (auto* button = qobject_cast<QPushButton*>(box->focusWidget()))
            press.focused = button->text();
        press.width = box->width();
        for (auto* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                press.labelHeight =
                    std::max(press.labelHeight, label->heightForWidth(label->width()));
        QKeyEvent down(QEvent::KeyPress, press.key, Qt::NoModifier);
        QKeyEvent up(QEvent::KeyRelease, press.key, Qt::NoModifier);
        QApplication::sendEvent(target, &down);
        QApplication::sendEvent(target, &up);
    });
}

TEST(QtUiTest, EnterAndEscTakeTheSafeButtonInEveryBoxThatCanLoseData) {
    const FixedDialog boxes[] = {FileNotSavedBox(), FileExistsBox()};
    for (const FixedDialog& box : boxes) {
        for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QtUi ui;
            KeyPress press{key, {}};
            PressInNextBox(press);
            const int answer = ui.Ask(box);
            EXPECT_EQ(answer, box.defaultButton) << box.caption << " key " << key;
            EXPECT_EQ(press.focused.toStdString(), box.buttons[box.defaultButton]) << box.caption;
        }
    }
}

TEST(QtUiTest, AMessageReadsInLinesAndAPathIsNotBrokenUp) {
    const std::string path =
        "/home/operator/Quorvane/Data_Files/Plant_North/Line_2/BM12/BM12_~1st_IRON_05-03-24.dat";
    const FixedDialog box{0,
                          "Quorvane",
                          {"An unexpected error occurred while writing the data file.", path},
                          {"OK"},
                          0,
                          0,
                          DialogIcon::Warning};
    QtUi ui;
    KeyPress press{Qt::Key_Return, {}};
    PressInNextBox(press);
    ui.Ask(box);
    const QFontMetrics metrics(QApplication::font());
    EXPECT_GE(press.width, metrics.horizontalAdvance(QString::fromStdString(path)));
    EXPECT_GE(press.width, 40 * metrics.averageCharWidth());
    // Each text on one line (the label's height holds no second line).
    EXPECT_LT(press.labelHeight, 2 * metrics.lineSpacing());
}

}  // namespace
}  // namespace qv
