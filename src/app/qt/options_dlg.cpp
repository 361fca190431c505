/*
 * Connects the options controls to an OptionsScreen, which holds the values, the typed texts and
 * the folder tree. BuildContent creates the controls, and the constructor then fills them from the
 * screen. Some choices reach the screen as they are clicked, while TakeControls collects the rest
 * just before an action that needs them. After such an action the matching Show or Fill method
 * writes the screen's new state back to the controls. OK closes the dialog only if the screen
 * accepts the values.
 */
#include "app/qt/options_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/screen_geometry.h"
#include "platform/qt/fit_tall_screen.h"

namespace qv {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A group of radio buttons with ids in the order given.
QGroupBox* RadioGroup(const char* title, std::initializer_list<std::pair<const char*, int>> items,
                      QButtonGroup*& group, QObject* owner, const char* name) {
    // The box is returned and the button group comes back through the reference parameter. The
    // group is not a widget and no layout adopts it, so the owner is what deletes it.
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    group = new QButtonGroup(owner);
    for (const auto& [text, id] : items) {
        auto* radio = new QRadioButton(text);
        // The object name joins the prefix and the id, so "Units" with id 1 gives "Units1".
        radio->setObjectName(QString("%1%2").arg(name).arg(id));
        group->addButton(radio, id);
        layout->addWidget(radio);
    }
    return box;
}

QLineEdit* NumberBox(const QString& name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaximumWidth(80);
    return edit;
}

// The read-only recommendation under the alarm boxes.
QLabel* NoteBox(const QString& name) {
    auto* note = new QLabel;
    note->setObjectName(name);
    note->setWordWrap(true);
    // The text cannot be edited but can still be selected and copied with the mouse.
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return note;
}

}  // namespace

COptionsDlg::COptionsDlg(OptionsScreen& screen, const ScreenGeometry& geometry, QWidget* parent)
    : QDialog(parent), screen_(screen) {
    setWindowTitle("Options");
    const ScreenSize fit = TallScreenFit(geometry);
    // BuildContent runs here as an argument and sets the control pointers, so nothing above this
    // call may use them.
    FitTallScreen(*this, BuildContent(), {1021, 707}, {fit.width, fit.height});
    const Settings& v = screen_.values;
    units_->button(v.Units)->setChecked(true);
    zeroing_->button(v.ZeroingMethod)->setChecked(true);
    speed_->button(v.FastBodymaker ? 1 : 0)->setChecked(true);
    // button() returns null for an id the group does not have. A stored value without a matching
    // button then leaves the group with no choice made.
    if (auto* b = hardware_->button(v.HardwareType)) b->setChecked(true);
    if (auto* b = toolpack_->button(v.ToolpackAdjustMethod)) b->setChecked(true);
    // The box says "hide" while the setting says "show", so the value is inverted here and again
    // in TakeControls.
    hideMarkers_->setChecked(v.ShowMarkers == 0);
    autoStop_->setChecked(v.AutoStop != 0);
    board_->setText(Q(screen_.boardText));
    duration_->setText(Q(screen_.durationText));
    dataFolder_->setText(Q(screen_.dataFolderText));
    // These three fill what depends on more than one value: the alarm texts with their units, the
    // greyed controls, and the folder tree.
    ShowAlarms();
    ShowEnabling();
    FillTree();
}

QWidget* COptionsDlg::BuildContent() {
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);

    // Left column: units, zeroing, speed, markers, alarm limits.
    auto* left = new QVBoxLayout;
    auto* unitsBox = RadioGroup("Units", {{"Metric", 0}, {"Imperial", 1}}, units_, this, "Units");
    // idClicked answers only to the user, so checking a button in the constructor does not come
    // here. The typed alarm limits are taken first, because ShowAlarms afterwards overwrites the
    // boxes with the screen's texts.
    connect(units_, &QButtonGroup::idClicked, this, [this](int id) {
        TakeControls();
        screen_.ChooseUnits(id);
        ShowAlarms();
    });
    left->addWidget(unitsBox);
    left->addWidget(RadioGroup(
        "Zeroing Method",
        {{"On Calibration Cradle", 0}, {"In Bodymaker", 1}, {"Calibrate to known alignment ", 2}},
        zeroing_, this, "Zeroing"));
    // The first button is the fast class (FastBodymaker 1).
    left->addWidget(RadioGroup("Bodymaker Speed",
                               {{"More than 160 cpm", 1}, {"Less than 160 cpm", 0}}, speed_, this,
                               "Speed"));
    auto* markersBox = new QGroupBox("Markers");
    auto* markersLayout = new QVBoxLayout(markersBox);
    hideMarkers_ = new QCheckBox("Hide 'Markers'");
    hideMarkers_->setObjectName("HideMarkers");
    markersLayout->addWidget(hideMarkers_);
    left->addWidget(markersBox);

    auto* dynamicBox = new QGroupBox("Alarm Limits (Dynamic)");
    auto* dynamicGrid = new QGridLayout(dynamicBox);
    const char* dynamicLabels[3] = {"Forward Stroke", "Dome Station", "Return Stroke"};
    const int dynamicBoxes[3] = {kAlarmForward, kAlarmDome, kAlarmReturn};
    for (int row = 0; row < 3; ++row) {
        // The box is stored under its alarm constant and not under its row, so that it matches the
        // same index in screen_.alarmTexts.
        const int index = dynamicBoxes[row];
        alarms_[static_cast<std::size_t>(index)] = NumberBox(QString("Alarm%1").arg(index));
        unitLabels_[static_cast<std::size_t>(index)] = new QLabel;
        dynamicGrid->addWidget(new QLabel(dynamicLabels[row]), row, 0);
        dynamicGrid->addWidget(alarms_[static_cast<std::size_t>(index)], row, 1);
        dynamicGrid->addWidget(unitLabels_[static_cast<std::size_t>(index)], row, 2);
    }
    dynamicNote_ = NoteBox("DynamicRecommendation");
    // The note takes the row below the three limits and spans all three columns.
    dynamicGrid->addWidget(dynamicNote_, 3, 0, 1, 3);
    left->addWidget(dynamicBox);

    auto* staticBox = new QGroupBox("Alarm Limits (Static)");
    auto* staticGrid = new QGridLayout(staticBox);
    // The tool-pack limit shares the array with the dynamic ones, so TakeControls and ShowAlarms
    // handle all four in one loop.
    alarms_[kAlarmToolpack] = NumberBox("Alarm3");
    unitLabels_[kAlarmToolpack] = new QLabel;
    staticGrid->addWidget(new QLabel("Tool-pack"), 0, 0);
    staticGrid->addWidget(alarms_[kAlarmToolpack], 0, 1);
    staticGrid->addWidget(unitLabels_[kAlarmToolpack], 0, 2);
    staticNote_ = NoteBox("StaticRecommendation");
    staticGrid->addWidget(staticNote_, 1, 0, 1, 3);
    left->addWidget(staticBox);
    left->addStretch();
    grid->addLayout(left, 0, 0);

    // Middle column: the data folder and its browser.
    auto* folderBox = new QGroupBox("Location of Data Files");
    auto* folderLayout = new QVBoxLayout(folderBox);
    dataFolder_ = new QLineEdit;
    dataFolder_->setObjectName("DataFolder");
    dataFolder_->setMinimumWidth(360);
    folderLayout->addWidget(dataFolder_);
    auto* modes = new QHBoxLayout;
    auto* myComputer = new QPushButton("My Computer");
    auto* myDocuments = new QPushButton("My Documents");
    for (auto* b : {myComputer, myDocuments}) {
        b->setAutoDefault(false);
        modes->addWidget(b);
    }
    // Changing the browser replaces the tree's content, so the items are rebuilt and the selection
    // is dropped by FillTree.
    connect(myComputer, &QPushButton::clicked, this, [this] {
        screen_.ChooseBrowser(FolderTreeMode::MyComputer);
        FillTree();
    });
    connect(myDocuments, &QPushButton::clicked, this, [this] {
        screen_.ChooseBrowser(FolderTreeMode::MyDocuments);
        FillTree();
    });
    folderLayout->addLayout(modes);
    auto* update = new QPushButton("Update to the folder selected in tree below");
    update->setObjectName("UseSelectedFolder");
    update->setAutoDefault(false);
    connect(update, &QPushButton::clicked, this, [this] {
        // Text typed in the other boxes is saved too, but only the folder box is written back, as
        // it is the one this action changes.
        TakeControls();
        screen_.UseSelectedFolder();
        dataFolder_->setText(Q(screen_.dataFolderText));
    });
    folderLayout->addWidget(update);
    tree_ = new QTreeWidget;
    tree_->setObjectName("FolderTree");
    tree_->setHeaderHidden(true);
    tree_->setMinimumHeight(330);
    // The screen knows the selected folder as a path of child indexes, not as a tree item. Having
    // no current item gives an empty path.
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { screen_.selectedFolder = PathOf(item); });
    // The screen's tree is expanded first and the item's children are then rebuilt from it, so the
    // widget shows what the model now holds. A path that leads to no node leaves the item as it
    // is.
    connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        const FolderNodePath path = PathOf(item);
        screen_.tree.Expand(path);
        if (const FolderNode* node = screen_.tree.Node(path)) FillChildren(item, *node);
    });
    // Collapsing goes the same way: the model changes first, and the item then takes over whatever
    // children the node has left.
    connect(tree_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        const FolderNodePath path = PathOf(item);
        screen_.tree.Collapse(path);
        if (const FolderNode* node = screen_.tree.Node(path)) FillChildren(item, *node);
    });
    folderLayout->addWidget(tree_, 1);
    auto* newFolder = new QPushButton("New Folder");
    newFolder->setAutoDefault(false);
    connect(newFolder, &QPushButton::clicked, this, [this] {
        TakeControls();
        // The folder text is remembered after TakeControls, so the comparison is with what the
        // user typed. If NewFolder leaves it unchanged, the tree is not refilled and keeps its
        // open branches and selection.
        const std::string before = screen_.dataFolderText;
        screen_.NewFolder();
        if (screen_.dataFolderText != before) {
            dataFolder_->setText(Q(screen_.dataFolderText));
            FillTree();
        }
    });
    folderLayout->addWidget(newFolder);
    grid->addWidget(folderBox, 0, 1);

    // Right column: hardware, tool-pack adjustment, auto stop.
    auto* right = new QVBoxLayout;
    auto* hardwareBox = RadioGroup("Hardware Type", {{"PCMCIA card", 0}, {"USB interface", 1}},
                                   hardware_, this, "Hardware");
    auto* boardRow = new QHBoxLayout;
    boardLabel_ = new QLabel("Board #");
    board_ = NumberBox("BoardNumber");
    boardRow->addWidget(boardLabel_);
    boardRow->addWidget(board_);
    boardRow->addStretch();
    // The cast holds because RadioGroup gives its box a QVBoxLayout. It is needed because layout()
    // returns the base class, which has no addLayout.
    static_cast<QVBoxLayout*>(hardwareBox->layout())->addLayout(boardRow);
    boardNote_ = new QLabel(
        "Board # should normally be set to zero. It must agree with the board # for the "
        "USB-1608FS board given in the InstaCal  program.");
    boardNote_->setWordWrap(true);
    hardwareBox->layout()->addWidget(boardNote_);
    // The hardware type reaches the screen only through this click, and TakeControls does not read
    // the group. Enabling is refreshed because the board controls depend on it.
    connect(hardware_, &QButtonGroup::idClicked, this, [this](int id) {
        screen_.ChooseHardware(id);
        ShowEnabling();
    });
    right->addWidget(hardwareBox);

    auto* toolpackBox = RadioGroup("Toolpack Adjustment Method",
                                   {{"Same for both sides", 0}, {"Allow them to be different", 1}},
                                   toolpack_, this, "Toolpack");
    toolpackBox->layout()->addWidget(new QLabel("Wear-bar spacer thickness:"));
    toolpackBox->layout()->addWidget(new QLabel("(only used if wear-bars are at 45°)"));
    right->addWidget(toolpackBox);

    auto* autoStopBox = new QGroupBox("Auto Stop");
    auto* autoStopGrid = new QGridLayout(autoStopBox);
    autoStop_ = new QCheckBox("Auto Stop");
    autoStop_->setObjectName("AutoStop");
    // Unlike idClicked, toggled also fires when code changes the box. Setting a stored AutoStop in
    // the constructor therefore runs this as well, by which time the duration controls exist.
    connect(autoStop_, &QCheckBox::toggled, this, [this](bool on) {
        screen_.values.AutoStop = on ? 1 : 0;
        ShowEnabling();
    });
    durationLabel_ = new QLabel("Measurement Duration\n(seconds)");
    duration_ = NumberBox("Duration");
    autoStopGrid->addWidget(autoStop_, 0, 0, 1, 2);
    autoStopGrid->addWidget(durationLabel_, 1, 0);
    autoStopGrid->addWidget(duration_, 1, 1);
    right->addWidget(autoStopBox);
    right->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton("OK");
    ok->setObjectName("OK");
    // Enter anywhere in the dialog presses OK, since the other buttons have auto-default switched
    // off.
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel");
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &COptionsDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    grid->addLayout(right, 0, 2);
    return content;
}

// The radio buttons and check boxes go to the screen as they are clicked;
// the typed boxes are taken before each action that reads them.
void COptionsDlg::TakeControls() {
    Settings& v = screen_.values;
    v.ZeroingMethod = zeroing_->checkedId();
    v.FastBodymaker = speed_->checkedId();
    // checkedId is -1 when no button is checked, as after a stored value without a button; the
    // setting then becomes 0.
    v.ToolpackAdjustMethod = toolpack_->checkedId() < 0 ? 0 : toolpack_->checkedId();
    v.ShowMarkers = hideMarkers_->isChecked() ? 0 : 1;
    // Texts are passed on exactly as typed; the dialog itself does not turn them into numbers.
    for (std::size_t i = 0; i < alarms_.size(); ++i)
        screen_.alarmTexts[i] = alarms_[i]->text().toStdString();
    screen_.boardText = board_->text().toStdString();
    screen_.durationText = duration_->text().toStdString();
    screen_.dataFolderText = dataFolder_->text().toStdString();
}

void COptionsDlg::ShowAlarms() {
    const UnitTexts texts = screen_.Texts();
    // One unit text serves all four limits, so a change of units relabels every box together.
    for (std::size_t i = 0; i < alarms_.size(); ++i) {
        alarms_[i]->setText(Q(screen_.alarmTexts[i]));
        unitLabels_[i]->setText(QString::fromUtf8(texts.unit));
    }
    dynamicNote_->setText(QString::fromUtf8(texts.dynamicRecommendation));
    staticNote_->setText(QString::fromUtf8(texts.staticRecommendation));
}

void COptionsDlg::ShowEnabling() {
    // The label and the note are greyed along with the box they explain. Call this after a change
    // of hardware type or auto stop.
    for (QWidget* w : std::initializer_list<QWidget*>{boardLabel_, boardNote_, board_})
        w->setEnabled(screen_.BoardEnabled());
    durationLabel_->setEnabled(screen_.DurationEnabled());
    duration_->setEnabled(screen_.DurationEnabled());
}

void COptionsDlg::FillTree() {
    // With signals blocked, clearing and expanding items does not run the handlers set in
    // BuildContent, which would change the selection or the screen's tree during the refill.
    const QSignalBlocker block(tree_);
    tree_->clear();
    for (const FolderNode& top : screen_.tree.top) {
        auto* item = new QTreeWidgetItem(tree_, {Q(top.text)});
        FillChildren(item, top);
        // In My Documents mode the top items start open. With signals blocked this opens only the
        // widget's item and does not call screen_.tree.Expand.
        if (screen_.tree.Mode() == FolderTreeMode::MyDocuments) item->setExpanded(true);
    }
    // The handler that normally tracks the selection was blocked, so the old path is dropped by
    // hand; it would point into the previous tree.
    screen_.selectedFolder.clear();
}

void COptionsDlg::FillChildren(QTreeWidgetItem* item, const FolderNode& node) {
    // The blocker restores the state it found, so when FillTree is the caller the signals remain
    // blocked after this returns.
    const QSignalBlocker block(tree_);
    // takeChildren only detaches the items and hands them over, so they must be deleted here.
    qDeleteAll(item->takeChildren());
    for (const FolderNode& child : node.children) {
        auto* childItem = new QTreeWidgetItem(item, {Q(child.text)});
        // Recurses through the levels the model holds; a node without children ends the descent.
        FillChildren(childItem, child);
    }
}

// Gives the item's position as child indexes from the top level down, the form the screen's tree
// uses. A null item gives an empty path.
FolderNodePath COptionsDlg::PathOf(QTreeWidgetItem* item) const {
    FolderNodePath path;
    // Walks upwards and inserts each index at the front. For the second child of the first top
    // item, 1 goes in first and then 0 before it, giving {0, 1}.
    for (; item; item = item->parent())
        path.insert(path.begin(), item->parent() ? item->parent()->indexOfChild(item)
                                                 : tree_->indexOfTopLevelItem(item));
    return path;
}

void COptionsDlg::OnOK() {
    // Accept judges the screen's values, so the typed texts have to be there first.
    TakeControls();
    if (screen_.Accept()) {
        accept();
        return;
    }
    // As the framework does: the refused box takes the focus, its text selected.
    QLineEdit* refused = screen_.refusedBox == OptionsScreen::kRefusedBoard      ? board_
                         : screen_.refusedBox == OptionsScreen::kRefusedDuration ? duration_
                         : screen_.refusedBox >= 0
                             ? alarms_.at(static_cast<std::size_t>(screen_.refusedBox))
                             : nullptr;
    // No box is focused when refusedBox names none of them; the dialog simply stays open.
    if (refused) {
        refused->setFocus();
        refused->selectAll();
    }
}

// Runs the dialog modally and turns its result into the id the caller expects; closing the window
// counts as Cancel.
int RunOptionsDlg(OptionsScreen& screen, QWidget* parent, const ScreenGeometry& geometry) {
    COptionsDlg dlg(screen, geometry, parent);
    return dlg.exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

}  // namespace qv
