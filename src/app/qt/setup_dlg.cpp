/*
 * Shows a SetupScreen as a Qt window and hands the user's actions back to it. The set-up itself
 * lives in screen_; the controls are a copy of it. A choice or a click goes through Do, which
 * calls one method of screen_ and then has Show write the whole state back to the controls, with
 * ShowEnabling greying those that do not apply. Typing takes a shorter path, set up in Box. The
 * controls must be built before the first Show, because building fills boxes_ and positions_,
 * which Show walks through.
 */
#include "app/qt/setup_dlg.h"

#include <utility>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/setup_pictures.h"
#include "model/screen_geometry.h"
#include "platform/qt/fit_tall_screen.h"
#include "platform/qt/qt_dc.h"

namespace qv {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Makes a button's icon by running one of the setup picture functions on a pixmap. draw is called
// with the device context and the index of the picture wanted.
template <typename Draw>
QIcon Picture(Draw draw, int index) {
    QPixmap pixmap(kSetupPictureSize.cx, kSetupPictureSize.cy);
    // A new QPixmap has undefined content, so it needs a background before anything is drawn on
    // it.
    pixmap.fill(Qt::white);
    {
        // The inner block ends the painter before the pixmap is copied into the icon; a pixmap
        // should not be copied while it is still being painted on.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QtDc dc(painter);
        draw(dc, index);
    }
    return QIcon(pixmap);
}

QRadioButton* PictureButton(QIcon icon, const QString& name) {
    auto* radio = new QRadioButton;
    radio->setObjectName(name);
    radio->setIcon(icon);
    // Without an explicit size the style's small default icon size would shrink the picture.
    radio->setIconSize(QSize(kSetupPictureSize.cx, kSetupPictureSize.cy));
    return radio;
}

}  // namespace

// The dialog keeps a reference to screen, which must outlive it. Edits go straight into that
// object while the window is open.
CSetupDlg::CSetupDlg(SetupScreen& screen, const ScreenGeometry& geometry, QWidget* parent)
    : QDialog(parent), screen_(screen) {
    setWindowTitle("Set-Up");
    const ScreenSize fit = TallScreenFit(geometry);
    // BuildContent runs here, before Show, which would otherwise find no controls to fill. The
    // window's natural size is given as 1021 by 707, next to the size the display allows.
    FitTallScreen(*this, BuildContent(), {1021, 707}, {fit.width, fit.height});
    Show();
}

// Runs one user action on screen_ and then shows the result. Show follows even when the action was
// refused or changed nothing, so the controls return to what screen_ holds. The signals connected
// in this class are those Qt sends for user actions, not for changes made by code; showing_
// additionally stops an event that arrives while Show is filling the controls.
template <typename F>
void CSetupDlg::Do(F&& event) {
    if (showing_) return;
    event();
    Show();
    // As the framework does: a refused box takes the focus, its text selected.
    if (const int refused = std::exchange(screen_.refusedControl, 0)) {
        // The exchange has already put refusedControl back to 0, which means none, so the next
        // event does not pull the focus here again. at() throws if the number has no box in this
        // window.
        QLineEdit* box = boxes_.at(refused);
        box->setFocus();
        box->selectAll();
    }
}

// Creates the edit box for a control number and enters it in boxes_, where Show, Do and
// ShowEnabling find it. Call it once per number: a second call would replace the entry, and the
// first box would no longer be refreshed.
QLineEdit* CSetupDlg::Box(int control) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString("Box%1").arg(control));
    const SetupBox* box = FindSetupBox(control);
    // Text boxes are wide and limited to maxChars. The other kinds, and a number FindSetupBox does
    // not know, get a narrow box without a length limit of their own.
    if (box && box->kind == SetupBoxKind::Text) {
        edit->setMaxLength(static_cast<int>(box->maxChars));
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 22);
    } else {
        edit->setMaximumWidth(edit->fontMetrics().averageCharWidth() * 9);
    }
    boxes_[control] = edit;
    // Each keystroke goes to screen_ without passing through Do. A full Show could replace the
    // text under the cursor whenever BoxText differs from what has been typed so far. Only the two
    // zone texts are read again, both of them whichever box was edited.
    connect(edit, &QLineEdit::textEdited, this, [this, control](const QString& text) {
        if (showing_) return;
        screen_.TypeBox(control, text.toStdString());
        for (int p = 0; p < 2; ++p) positions_[p].zone->setText(Q(screen_.ZoneText(p)));
    });
    return edit;
}

// Builds the controls and connects their signals. They are created without a parent and get one
// from the layouts under content, so Qt deletes them together with it.
QWidget* CSetupDlg::BuildContent() {
    auto* content = new QWidget;
    auto* outer = new QVBoxLayout(content);

    // The set-up file, the gauge ring and its gains.
    auto* files = new QGridLayout;
    const auto combo = [](const char* name) {
        auto* c = new QComboBox;
        c->setObjectName(name);
        c->setMinimumWidth(200);
        return c;
    };
    setupFile_ = combo("SetupFile");
    gaugeRing_ = combo("GaugeRing");
    punchGain_ = combo("PunchGain");
    ramGain_ = combo("RamGain");
    files->addWidget(new QLabel("SET-UP FILE NAME"), 0, 0);
    files->addWidget(setupFile_, 1, 0);
    files->addWidget(new QLabel("Gauge Ring"), 0, 1);
    files->addWidget(gaugeRing_, 1, 1);
    files->addWidget(new QLabel("Gain Calibration for Punch Sleeve"), 0, 2);
    files->addWidget(punchGain_, 1, 2);
    files->addWidget(new QLabel("Gain Calibration for Ram"), 0, 3);
    files->addWidget(ramGain_, 1, 3);
    // activated comes from a choice by the user, so refilling the list in ShowCombo does not set
    // it off. The item's text is read inside the event, before Show empties the list.
    connect(setupFile_, &QComboBox::activated, this, [this](int index) {
        Do([&] { screen_.ChooseSetupFile(setupFile_->itemText(index).toStdString()); });
    });
    connect(gaugeRing_, &QComboBox::activated, this, [this](int index) {
        Do([&] { screen_.ChooseGaugeRing(gaugeRing_->itemText(index).toStdString()); });
    });
    connect(punchGain_, &QComboBox::activated, this, [this](int index) {
        Do([&] { screen_.ChooseGain(GainKind::Punch, punchGain_->itemText(index).toStdString()); });
    });
    connect(ramGain_, &QComboBox::activated, this, [this](int index) {
        Do([&] { screen_.ChooseGain(GainKind::Ram, ramGain_->itemText(index).toStdString()); });
    });
    outer->addLayout(files);

    // The bodymaker: type, orientation, wear-bars, capture, running condition, dome station.
    // Its row of pictures is the widest: tight margins keep the window within
    // the 1021 pixels of a 1024-pixel-wide display.
    auto* machine = new QHBoxLayout;
    machine->setSpacing(4);
    const auto tight = [](QLayout* layout) {
        layout->setContentsMargins(6, 4, 6, 4);
        layout->setSpacing(2);
    };
    auto* typeBox = new QGroupBox("Bodymaker Type");
    auto* typeLayout = new QVBoxLayout(typeBox);
    tight(typeLayout);
    bodymakerType_ = combo("BodymakerType");
    // The order of these texts matters: an entry's index is the number given to
    // ChooseBodymakerType and compared with BodymakerType in Show. Sorting the list would change
    // the meaning of stored set-ups.
    for (const char* text : kBodymakerTypeTexts) bodymakerType_->addItem(text);
    // Replaces the 200 pixels set by combo(), so that the minimum width follows the font and the
    // first text.
    bodymakerType_->setMinimumWidth(
        bodymakerType_->fontMetrics().horizontalAdvance(kBodymakerTypeTexts[0]) + 48);
    connect(bodymakerType_, &QComboBox::activated, this,
            [this](int index) { Do([&] { screen_.ChooseBodymakerType(index); }); });
    typeLayout->addWidget(bodymakerType_);
    typeLayout->addStretch();
    machine->addWidget(typeBox);

    auto* orientationBox = new QGroupBox("Gauge Orientation");
    auto* orientationLayout = new QGridLayout(orientationBox);
    tight(orientationLayout);
    orientationLayout->addWidget(new QLabel("Cable Near-side"), 0, 0, 1, 4);
    orientation_ = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* b =
            PictureButton(Picture(DrawOrientationPicture, i), QString("Orientation%1").arg(i));
        // One number serves as picture index, button id and argument of ChooseOrientation, and
        // Show compares it with orientationChecked. The wear-bar buttons below work the same way.
        orientation_->addButton(b, i);
        orientationLayout->addWidget(b, 1, i);
    }
    connect(orientation_, &QButtonGroup::idClicked, this,
            [this](int id) { Do([&] { screen_.ChooseOrientation(id); }); });
    machine->addWidget(orientationBox);

    auto* wearBox = new QGroupBox("Wear-bar Position");
    auto* wearLayout = new QHBoxLayout(wearBox);
    tight(wearLayout);
    wearBars_ = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* b = PictureButton(Picture(DrawWearBarPicture, i), QString("WearBars%1").arg(i));
        wearBars_->addButton(b, i);
        wearLayout->addWidget(b);
    }
    connect(wearBars_, &QButtonGroup::idClicked, this,
            [this](int id) { Do([&] { screen_.ChooseWearBars(id); }); });
    machine->addWidget(wearBox);

    auto* captureBox = new QGroupBox("Data Capture");
    auto* captureLayout = new QVBoxLayout(captureBox);
    capture_ = new QButtonGroup(this);
    auto* autoButton = new QRadioButton("Auto");
    autoButton->setObjectName("Auto");
    auto* manualButton = new QRadioButton("Manual");
    manualButton->setObjectName("Manual");
    // The ids are given explicitly because Qt would otherwise assign negative ones. 1 stands for
    // Auto and 0 for Manual, both in the handler below and in Show.
    capture_->addButton(autoButton, 1);
    capture_->addButton(manualButton, 0);
    captureLayout->addWidget(autoButton);
    captureLayout->addWidget(manualButton);
    connect(capture_, &QButtonGroup::idClicked, this,
            [this](int id) { Do([&] { screen_.ChooseAutoTrigger(id == 1); }); });
    auto* advanced = new QPushButton("Advanced");
    advanced->setObjectName("Advanced");
    // A push button in a QDialog is auto-default, so Enter would press it while it has the focus.
    // With that off, Enter goes to the default button, OK.
    advanced->setAutoDefault(false);
    connect(advanced, &QPushButton::clicked, this, [this] { Do([&] { screen_.Advanced(); }); });
    captureLayout->addWidget(advanced);
    auto* runningBox = new QGroupBox("Running Condition");
    auto* runningLayout = new QVBoxLayout(runningBox);
    makingCans_ = new QCheckBox("Making Cans");
    makingCans_->setObjectName("MakingCans");
    connect(makingCans_, &QCheckBox::clicked, this,
            [this](bool on) { Do([&] { screen_.SetMakingCans(on); }); });
    runningLayout->addWidget(makingCans_);
    outer->addLayout(machine);

    auto* middle = new QHBoxLayout;
    auto* domeBox = new QGroupBox("Dome Station Misalignment");
    auto* domeGrid = new QGridLayout(domeBox);
    domeGrid->addWidget(new QLabel("Crank angle of 'JUST BEFORE DOMER' measurement"), 0, 0);
    // 1035, 1036 and 1119 are the control numbers by which screen_ knows these boxes. ShowEnabling
    // looks up 1119 again, so a change of that number must be made in both places.
    domeGrid->addWidget(Box(1035), 0, 1);
    domeGrid->addWidget(new QLabel("Crank angle of 'IN DOMER' measurement"), 1, 0);
    domeGrid->addWidget(Box(1036), 1, 1);
    compensationLabel_ = new QLabel("Compensation factor for Ragsdale bodymakers");
    domeGrid->addWidget(compensationLabel_, 2, 0);
    domeGrid->addWidget(Box(1119), 2, 1);
    compensationNote_ = new QLabel("(1.0 to 2.0; increases the sensitivity of the measurement)");
    domeGrid->addWidget(compensationNote_, 3, 0, 1, 2);
    domeDisabled_ = new QCheckBox("Disable measurement");
    domeDisabled_->setObjectName("DomeDisabled");
    connect(domeDisabled_, &QCheckBox::clicked, this,
            [this](bool on) { Do([&] { screen_.SetDomeMeasurementDisabled(on); }); });
    domeGrid->addWidget(domeDisabled_, 4, 0, 1, 2);
    middle->addWidget(domeBox);
    auto* captureColumn = new QVBoxLayout;
    // The capture and running boxes are created with the bodymaker's controls but placed here,
    // which keeps them out of the wide row of pictures.
    captureColumn->addWidget(captureBox);
    captureColumn->addWidget(runningBox);
    captureColumn->addStretch();
    middle->addLayout(captureColumn);
    auto* markers = new QPushButton("'Markers' Set-Up");
    markers->setObjectName("Markers");
    markers->setAutoDefault(false);
    connect(markers, &QPushButton::clicked, this, [this] { Do([&] { screen_.EditMarkers(); }); });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(markers);
    buttons->addStretch();
    auto* ok = new QPushButton("OK");
    ok->setObjectName("OK");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel");
    cancel->setObjectName("Cancel");
    cancel->setAutoDefault(false);
    // Closing waits until Do has finished, so that a refusal by OnOK is shown and the refused box
    // gets the focus while the window stays open.
    connect(ok, &QPushButton::clicked, this, [this] {
        bool close = false;
        Do([&] { close = screen_.OnOK(); });
        if (close) accept();
    });
    // Cancel does not go through Do and tells screen_ nothing. What was edited stays in
    // screen_.edited; the caller learns of the cancel from the result of RunSetupDlg.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    middle->addStretch();
    middle->addLayout(buttons);
    outer->addLayout(middle);

    auto* positions = new QHBoxLayout;
    positions->addWidget(BuildPosition(0));
    positions->addWidget(BuildPosition(1));
    outer->addLayout(positions);
    outer->addStretch();
    return content;
}

// Builds the group for one gauge position, 0 or 1, shown to the user as 1 or 2. Along the way it
// sorts the widgets into three lists, controls, windows and domingWindow, which ShowEnabling
// switches as blocks. A widget added here without being put in a list keeps its enabled state
// whatever the position's settings are.
QWidget* CSetupDlg::BuildPosition(int position) {
    PositionControls& c = positions_[static_cast<std::size_t>(position)];
    const PositionBoxControls& ids = kPositionBoxControls[position];
    auto* box = new QGroupBox(QString("Gauge Position %1").arg(position + 1));
    auto* grid = new QGridLayout(box);
    const auto label = [](const char* text, std::vector<QWidget*>& group) {
        auto* l = new QLabel(text);
        group.push_back(l);
        return l;
    };
    const auto add = [](std::vector<QWidget*>& group, QWidget* w) {
        group.push_back(w);
        return w;
    };

    // Left out of the three lists on purpose of use: it must stay clickable while the position is
    // off, or the position could not be turned on again.
    c.enabled = new QCheckBox("Enabled");
    c.enabled->setObjectName(QString("Enabled%1").arg(position + 1));
    connect(c.enabled, &QCheckBox::clicked, this,
            [this, position](bool on) { Do([&] { screen_.SetPositionEnabled(position, on); }); });
    grid->addWidget(label("Name", c.controls), 0, 0);
    grid->addWidget(add(c.controls, Box(ids.name)), 0, 1, 1, 3);
    grid->addWidget(c.enabled, 0, 4);

    grid->addWidget(label("Measurement Zone", c.controls), 1, 0);
    c.zone = new QLineEdit;
    c.zone->setObjectName(QString("Zone%1").arg(position + 1));
    c.zone->setReadOnly(true);
    grid->addWidget(add(c.controls, c.zone), 1, 1, 1, 2);
    c.reset = new QPushButton("Reset");
    c.reset->setObjectName(QString("Reset%1").arg(position + 1));
    c.reset->setAutoDefault(false);
    connect(c.reset, &QPushButton::clicked, this,
            [this, position] { Do([&] { screen_.Reset(position); }); });
    grid->addWidget(add(c.controls, c.reset), 1, 3);
    auto* resetNote =
        label("To reset,  run the bodymaker for a few seconds then press this <Reset> button.",
              c.controls);
    static_cast<QLabel*>(resetNote)->setWordWrap(true);
    // Half the window's width takes the note on two lines.
    resetNote->setMinimumHeight(2 * resetNote->fontMetrics().lineSpacing());
    grid->addWidget(resetNote, 2, 0, 1, 5);
    grid->addWidget(label("Offset (degrees)", c.controls), 3, 0);
    grid->addWidget(add(c.controls, Box(ids.offset)), 3, 1);

    grid->addWidget(label("Start", c.windows), 4, 1);
    grid->addWidget(label("End", c.windows), 4, 2);
    grid->addWidget(label("FORWARD STROKE", c.windows), 5, 0);
    grid->addWidget(add(c.windows, Box(ids.forwardStart)), 5, 1);
    grid->addWidget(add(c.windows, Box(ids.forwardEnd)), 5, 2);
    c.doming = new QCheckBox("Measure 'DOMING' part of stroke (the ram must enter the gauge)");
    c.doming->setObjectName(QString("Doming%1").arg(position + 1));
    connect(c.doming, &QCheckBox::clicked, this,
            [this, position](bool on) { Do([&] { screen_.SetDomingEnabled(position, on); }); });
    // The check box belongs to windows and not to domingWindow, so it is not greyed along with the
    // two DOMING boxes that it switches.
    grid->addWidget(add(c.windows, c.doming), 6, 0, 1, 5);
    grid->addWidget(label("DOMING", c.domingWindow), 7, 0);
    grid->addWidget(add(c.domingWindow, Box(ids.domingStart)), 7, 1);
    grid->addWidget(add(c.domingWindow, Box(ids.domingEnd)), 7, 2);
    grid->addWidget(label("RETURN STROKE", c.windows), 8, 0);
    grid->addWidget(add(c.windows, Box(ids.returnStart)), 8, 1);
    grid->addWidget(add(c.windows, Box(ids.returnEnd)), 8, 2);
    grid->setColumnStretch(4, 1);
    return box;
}

// Refills a list and selects the first item equal to selected, ignoring case. A name that is not
// in the list leaves the combo without a selection.
void CSetupDlg::ShowCombo(QComboBox* combo, const std::vector<std::string>& items,
                          const std::string& selected) {
    combo->clear();
    int current = -1;
    for (const std::string& item : items) {
        // count() is taken before the item is added, so it is that item's index. With items "A"
        // and "b" and selected "B", the second pass finds a count of 1, and current becomes 1.
        if (current < 0 && Q(item).compare(Q(selected), Qt::CaseInsensitive) == 0)
            current = combo->count();
        combo->addItem(Q(item));
    }
    // Needed even when current is -1, because Qt selects the first item by itself when one is
    // added to an empty combo.
    combo->setCurrentIndex(current);
}

void CSetupDlg::ShowChecked(QButtonGroup* group, int id) {
    // A vertical bodymaker checks none of the buttons.
    group->setExclusive(false);
    // Qt does not let the checked button of an exclusive group be unchecked, so this loop works
    // only while exclusivity is off. An id that no button has clears the whole group.
    for (QAbstractButton* b : group->buttons()) b->setChecked(group->id(b) == id);
    group->setExclusive(true);
}

// Copies the state of screen_ into the controls, with showing_ set for the duration so that Do and
// the typing handler ignore events. It changes nothing in screen_.setupFiles or the other lists;
// it only reads them.
void CSetupDlg::Show() {
    showing_ = true;
    const SetupFile& s = screen_.edited;
    ShowCombo(setupFile_, screen_.setupFiles, screen_.SetupName());
    ShowCombo(gaugeRing_, screen_.gaugeRings, TextOf(s.GaugeRingName));
    ShowCombo(punchGain_, screen_.punchGains, TextOf(s.PunchCalibrationName));
    ShowCombo(ramGain_, screen_.ramGains, TextOf(s.RamCalibrationName));
    // A stored type outside 0 to 3 shows an empty selection: 2 selects the third entry, while 4
    // gives -1.
    bodymakerType_->setCurrentIndex(s.BodymakerType >= 0 && s.BodymakerType < 4 ? s.BodymakerType
                                                                                : -1);
    ShowChecked(orientation_, screen_.orientationChecked);
    ShowChecked(wearBars_, screen_.wearBarsChecked);
    ShowChecked(capture_, s.AutoTrigger ? 1 : 0);
    makingCans_->setChecked(s.MakingCans != 0);
    domeDisabled_->setChecked(s.DomeMeasurementDisabled != 0);
    // Text is set only where it differs, because setText moves the cursor to the end and clears
    // the selection and the undo history.
    for (const auto& [control, edit] : boxes_)
        if (edit->text() != Q(screen_.BoxText(control))) edit->setText(Q(screen_.BoxText(control)));
    for (int p = 0; p < 2; ++p) {
        PositionControls& c = positions_[static_cast<std::size_t>(p)];
        c.enabled->setChecked(s.Positions[static_cast<std::size_t>(p)].Enabled != 0);
        c.doming->setChecked(s.Positions[static_cast<std::size_t>(p)].DomingEnabled != 0);
        c.zone->setText(Q(screen_.ZoneText(p)));
    }
    ShowEnabling();
    showing_ = false;
}

// Greys controls according to the rules in screen_, which decides; nothing is worked out here from
// the check boxes themselves. It needs the lists filled by BuildPosition and the box 1119.
void CSetupDlg::ShowEnabling() {
    for (QAbstractButton* b : orientation_->buttons()) b->setEnabled(screen_.PicturesEnabled());
    for (QAbstractButton* b : wearBars_->buttons()) b->setEnabled(screen_.PicturesEnabled());
    const bool compensation = screen_.CompensationEnabled();
    compensationLabel_->setEnabled(compensation);
    compensationNote_->setEnabled(compensation);
    boxes_.at(1119)->setEnabled(compensation);
    for (int p = 0; p < 2; ++p) {
        const SetupScreen::PositionEnabling e = screen_.Enabling(p);
        PositionControls& c = positions_[static_cast<std::size_t>(p)];
        // The three lists are switched independently, so a position can have its name and offset
        // open while its windows are greyed.
        for (QWidget* w : c.controls) w->setEnabled(e.controls);
        for (QWidget* w : c.windows) w->setEnabled(e.windows);
        for (QWidget* w : c.domingWindow) w->setEnabled(e.doming);
    }
}

// Runs the window until it closes. OK gives kIdOk once OnOK has agreed; Cancel, Esc and closing
// the window give kIdCancel.
int RunSetupDlg(SetupScreen& screen, QWidget* parent, const ScreenGeometry& geometry) {
    CSetupDlg dlg(screen, geometry, parent);
    return dlg.exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

}  // namespace qv
