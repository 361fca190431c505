/*
 * Shows the DatabaseSetup core as a dialog and passes the user's actions back to it. Nearly every
 * action takes the same three steps: TakeControls copies the typed values into the core, one core
 * method acts, and Show redraws all controls from the result. The core therefore holds the state,
 * and the widgets are only a view of it. Show raises showing_ while it refills, so that its own
 * changes are not taken for picks.
 */
#include "database/qt/database_setup_dlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/screen_geometry.h"
#include "platform/qt/fit_tall_screen.h"

namespace qv {

namespace {

QListWidget* MakeList() {
    // Created without a parent; the grid layout it is added to hands it to the content widget,
    // which then owns it.
    auto* list = new QListWidget;
    list->setSortingEnabled(false);  // the core keeps them sorted
    list->setMinimumWidth(260);
    return list;
}

void FillList(QListWidget* list, const std::vector<std::string>& names,
              const std::string& selected) {
    // clear and setCurrentRow would otherwise emit currentTextChanged, which stands for a pick by
    // the user.
    const QSignalBlocker block(list);
    list->clear();
    for (const auto& n : names) {
        list->addItem(QString::fromStdString(n));
        // The comparison is exact. When no name matches, the list is left without a current row,
        // which is how the bodymakers are shown.
        if (n == selected) list->setCurrentRow(list->count() - 1);
    }
}

}  // namespace

CDatabaseSetupDlg::CDatabaseSetupDlg(DatabaseSetup& setup, const ScreenGeometry& geometry,
                                     QWidget* parent)
    : QDialog(parent), setup_(setup) {
    setWindowTitle("Database for the Data Files");
    const ScreenSize fit = TallScreenFit(geometry);
    // BuildContent has to run before Show, since it creates the controls that Show writes to.
    FitTallScreen(*this, BuildContent(), {1021, 707}, {fit.width, fit.height});
    Show();
}

QWidget* CDatabaseSetupDlg::BuildContent() {
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);

    auto* configBox = new QGroupBox("Database configuration");
    auto* configLayout = new QVBoxLayout(configBox);
    configurations_ = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(kConfigurationTexts[i]);
        // The button's id is its index in kConfigurationTexts, and the same number goes to
        // SetConfiguration and comes back in setup_.configuration.
        configurations_->addButton(radio, i);
        configLayout->addWidget(radio);
    }
    // idClicked comes only from a click, not from setChecked, so Show can set the button without
    // ending up here again.
    connect(configurations_, &QButtonGroup::idClicked, this, [this](int id) {
        TakeControls();
        setup_.SetConfiguration(id);
        Show();
    });
    grid->addWidget(configBox, 0, 0, 1, 3);

    plantsLabel_ = new QLabel("Plants");
    linesLabel_ = new QLabel("Lines in selected Plant");
    plants_ = MakeList();
    lines_ = MakeList();
    bodymakers_ = MakeList();
    // The bodymakers are for viewing only: no pick is connected and no row can be selected.
    bodymakers_->setSelectionMode(QAbstractItemView::NoSelection);
    grid->addWidget(plantsLabel_, 1, 0);
    grid->addWidget(linesLabel_, 1, 1);
    grid->addWidget(new QLabel("Bodymakers in selected Line"), 1, 2);
    grid->addWidget(plants_, 2, 0);
    grid->addWidget(lines_, 2, 1);
    grid->addWidget(bodymakers_, 2, 2);
    connect(plants_, &QListWidget::currentTextChanged, this, [this](const QString& t) {
        // The text is empty when the list loses its current row, which is not a pick. showing_
        // shuts out changes made by Show itself.
        if (showing_ || t.isEmpty()) return;
        TakeControls();
        setup_.PickPlant(t.toStdString());
        // A new plant changes the lines and bodymakers as well, so the whole screen is redrawn and
        // not just one list.
        Show();
    });
    connect(lines_, &QListWidget::currentTextChanged, this, [this](const QString& t) {
        if (showing_ || t.isEmpty()) return;
        TakeControls();
        setup_.PickLine(t.toStdString());
        Show();
    });

    addPlant_ = new QGroupBox("Add a Plant");
    auto* plantRow = new QHBoxLayout(addPlant_);
    plantName_ = new QLineEdit;
    plantName_->setMaxLength(100);
    auto* addPlantButton = new QPushButton("ADD");
    plantRow->addWidget(plantName_);
    plantRow->addWidget(addPlantButton);
    connect(addPlantButton, &QPushButton::clicked, this, [this] {
        // AddPlant is given no name, so the typed one has to be in setup_ before the call. The
        // line and bodymaker buttons below follow the same order.
        TakeControls();
        setup_.AddPlant();
        Show();
    });
    grid->addWidget(addPlant_, 3, 0);

    auto* addLine = new QGroupBox("Add a Line");
    auto* lineRow = new QHBoxLayout(addLine);
    lineName_ = new QLineEdit;
    lineName_->setMaxLength(100);
    auto* addLineButton = new QPushButton("ADD");
    lineRow->addWidget(lineName_);
    lineRow->addWidget(addLineButton);
    connect(addLineButton, &QPushButton::clicked, this, [this] {
        TakeControls();
        setup_.AddLine();
        Show();
    });
    grid->addWidget(addLine, 3, 1);

    auto* addBodymakers = new QGroupBox("Add Bodymakers");
    auto* bmRow = new QHBoxLayout(addBodymakers);
    prefix_ = new QLineEdit;
    prefix_->setMaxLength(40);
    prefix_->setMaximumWidth(70);
    prefixEcho_ = new QLineEdit;
    prefixEcho_->setReadOnly(true);
    prefixEcho_->setMaximumWidth(70);
    from_ = new QSpinBox;
    to_ = new QSpinBox;
    // A spin box clamps what it is given, so a core value outside 0 to 999 is shown as the nearest
    // limit and goes back that way with the next TakeControls.
    from_->setRange(0, 999);
    to_->setRange(0, 999);
    auto* addBmButton = new QPushButton("ADD");
    bmRow->addWidget(prefix_);
    bmRow->addWidget(from_);
    bmRow->addWidget(new QLabel("to"));
    bmRow->addWidget(prefixEcho_);
    bmRow->addWidget(to_);
    bmRow->addWidget(addBmButton);
    // textEdited reports typing only, not setText, so the refill in Show does not come through
    // here. The prefix reaches the core with each keystroke, and the echo repeats it in front of
    // the upper number.
    connect(prefix_, &QLineEdit::textEdited, this, [this](const QString& t) {
        setup_.SetPrefix(t.toStdString());
        prefixEcho_->setText(t);
    });
    connect(addBmButton, &QPushButton::clicked, this, [this] {
        TakeControls();
        setup_.AddBodymakers();
        Show();
    });
    grid->addWidget(addBodymakers, 3, 2);

    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton("Help");
    auto* close = new QPushButton("Close");
    close->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(close);
    connect(help, &QPushButton::clicked, this, [this] { setup_.ShowHelp(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    grid->addLayout(buttons, 4, 0, 1, 3);
    return content;
}

// Every action starts from what the controls hold, so that refilling the
// screen keeps what was typed into the other boxes.
void CDatabaseSetupDlg::TakeControls() {
    // Names lose their outer spaces, so a box holding only spaces counts as empty. The prefix is
    // passed on exactly as typed.
    setup_.plantName = plantName_->text().trimmed().toStdString();
    setup_.lineName = lineName_->text().trimmed().toStdString();
    setup_.SetPrefix(prefix_->text().toStdString());
    setup_.from = from_->value();
    setup_.to = to_->value();
}

void CDatabaseSetupDlg::Show() {
    showing_ = true;
    // QButtonGroup::button returns null for an unknown id, so setup_.configuration must be 0, 1 or
    // 2 here.
    configurations_->button(setup_.configuration)->setChecked(true);
    FillList(plants_, setup_.plants, setup_.plant);
    FillList(lines_, setup_.lines, setup_.line);
    FillList(bodymakers_, setup_.bodymakers, {});
    plants_->setEnabled(setup_.plantsEnabled);
    plantsLabel_->setEnabled(setup_.plantsEnabled);
    lines_->setEnabled(setup_.linesEnabled);
    linesLabel_->setEnabled(setup_.linesEnabled);
    addPlant_->setEnabled(setup_.addPlantEnabled);
    // These boxes get back what TakeControls stored, unless the core changed it. An action that
    // skipped TakeControls would wipe out text typed since the last one.
    plantName_->setText(QString::fromStdString(setup_.plantName));
    lineName_->setText(QString::fromStdString(setup_.lineName));
    prefix_->setText(QString::fromStdString(setup_.prefix));
    prefixEcho_->setText(QString::fromStdString(setup_.prefix));
    from_->setValue(setup_.from);
    to_->setValue(setup_.to);
    showing_ = false;
}

int RunDatabaseSetupDlg(DatabaseSetup& screen, QWidget* parent, const ScreenGeometry& geometry) {
    CDatabaseSetupDlg dlg(screen, geometry, parent);
    dlg.exec();
    // The result is the same however the dialog is closed: each action has already reached the
    // core, so there is nothing to cancel. A name typed without pressing ADD is dropped.
    return kIdOk;
}

}  // namespace qv
