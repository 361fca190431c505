/*
 * Runs the browsing of saved static measurements as a chain of modal screens.
 * BrowseStaticMeasurements loops over the selection dialog, stores the picked levels in the
 * caller's selection, loads the chosen file and hands its data to ShowViewer, which loops over the
 * viewer. ShowStaticFile enters the same chain from a path and joins the browsing loop after OPEN.
 * The result of RunModal steers both loops: kShowAgain repeats the viewer, kOpenAnother leads back
 * to the selection, and other results end it.
 */
#include "static/static_viewer.h"

#include <system_error>

#include "display/print_page.h"
#include "static/static_save.h"
#include "static/static_values.h"

namespace qv {

// combos is declared before dataFolder_ and so is built first; it has to take the parameter, not
// the member.
StaticSelectScreen::StaticSelectScreen(const fs::path& dataFolder, const DatabaseSelection& last)
    : combos(dataFolder, last.LastPlant, last.LastLine, last.LastBodymaker),
      dataFolder_(dataFolder) {
    // Fill comes first, because RefillDates reads the chosen levels back from the combos.
    combos.Fill();
    RefillDates();
}

void StaticSelectScreen::PickPlant(const std::string& plant) {
    combos.PickPlant(plant);
    RefillDates();
}

void StaticSelectScreen::PickLine(const std::string& line) {
    combos.PickLine(line);
    RefillDates();
}

void StaticSelectScreen::PickBodymaker(const std::string& bodymaker) {
    combos.PickBodymaker(bodymaker);
    RefillDates();
}

void StaticSelectScreen::RefillDates() {
    const auto folder =
        StaticFolder(dataFolder_, combos.Plant(), combos.Line(), combos.Bodymaker());
    // Without a folder for the levels the list is empty and date becomes -1, which
    // BrowseStaticMeasurements rejects after OK.
    dates = folder ? ListStaticDates(*folder) : std::vector<StaticDateEntry>{};
    date = dates.empty() ? -1 : 0;
}

StaticViewerScreen::StaticViewerScreen(StaticViewData data, PrintState& print, Ui& ui)
    : data_(std::move(data)), print_(print), ui_(ui) {}

void StaticViewerScreen::OnPrint() {
    // The page size is read from print_ inside the callback, when the page is drawn, not when the
    // callback is built.
    PrintAndTell(ui_, ui_.ChoosePrinter(PageOrientation::Portrait), print_, [this](Dc& page) {
        PrintStaticPage(page, print_.PageWidth, print_.PageHeight, data_);
    });
}

void StaticViewerScreen::OnExportPdf() {
    const std::string title = "Static " + data_.bodymaker + " ~" + data_.dateText;
    PrintAndTell(ui_,
                 ui_.ChoosePdfFile(data_.folder.string(), PdfFileName(title, "static"),
                                   PageOrientation::Portrait),
                 print_, [this](Dc& page) {
                     PrintStaticPage(page, print_.PageWidth, print_.PageHeight, data_);
                 });
}

bool StaticViewerScreen::OnDeletePoint() {
    StaticDeleteScreen list(data_.file, data_.metric);
    // The second test catches an OK without a chosen row, for which selected is still -1.
    if (ui_.RunModal(list) != kIdOk || list.selected < 0) return false;
    // Rows count from 0, the point number passed on from 1: the first row gives 1.
    return DeleteStaticPoint(data_.file, data_.folder, data_.bodymaker, data_.dateText,
                             list.selected + 1, ui_);
}

std::vector<std::string> StaticDeleteScreen::Rows(
    const std::function<int(std::string_view)>& width) const {
    std::vector<std::string> rows;
    // Row i is point i. OnDeletePoint relies on this when it turns the selected row into a point
    // number.
    for (int i = 0; i < file.Total(); ++i)
        rows.push_back(DeleteListRow(file.points[static_cast<std::size_t>(i)],
                                     PositionOfPoint(file, i), metric, width));
    return rows;
}

std::optional<StaticViewData> LoadStaticView(const fs::path& dataFolder,
                                             const DatabaseSelection& selection,
                                             const std::string& fileName, bool metric,
                                             float alarmLimit) {
    const auto folder =
        StaticFolder(dataFolder, selection.LastPlant, selection.LastLine, selection.LastBodymaker);
    std::error_code ec;
    // The error_code overload reports a failed check as false instead of throwing, so a bad folder
    // ends in nullopt like an unreadable file.
    if (!folder || !fs::is_directory(*folder, ec)) return std::nullopt;
    auto file = ReadStaticFile(*folder / fileName);
    if (!file) return std::nullopt;
    StaticViewData d;
    d.file = std::move(*file);
    d.folder = *folder;
    d.bodymaker = StaticBodymakerOf(fileName);
    d.line = selection.LastLine;
    d.plant = selection.LastPlant;
    d.dateText = StaticDateText(fileName);
    d.metric = metric;
    d.alarmLimit = alarmLimit;
    return d;
}

namespace {

// The viewer, shown anew after each deletion; true when it closed with OPEN.
bool ShowViewer(const StaticBrowseContext& c, StaticViewData data) {
    for (;;) {
        StaticViewerScreen viewer(std::move(data), c.print, c.ui);
        const int result = c.ui.RunModal(viewer);
        if (result != StaticViewerScreen::kShowAgain)
            return result == StaticViewerScreen::kOpenAnother;
        // data was moved into the viewer, so it is refilled here, before the viewer goes out of
        // scope; the next round shows the file as the closed viewer held it.
        data = viewer.Data();
    }
}

}  // namespace

void BrowseStaticMeasurements(const StaticBrowseContext& c) {
    for (;;) {
        // A new dialog each round, opened on the levels stored in the round before.
        StaticSelectScreen select(c.dataFolder, c.selection);
        if (c.ui.RunModal(select) != kIdOk) return;
        // Stored before the date is checked, so the picked levels are kept even when no
        // measurement is opened.
        c.selection.LastPlant = select.combos.Plant();
        c.selection.LastLine = select.combos.Line();
        c.selection.LastBodymaker = select.combos.Bodymaker();
        if (select.date < 0 || select.date >= static_cast<int>(select.dates.size())) return;
        auto data = LoadStaticView(c.dataFolder, c.selection,
                                   select.dates[static_cast<std::size_t>(select.date)].fileName,
                                   c.metric, c.alarmLimit);
        if (!data || !ShowViewer(c, std::move(*data))) return;
    }
}

void ShowStaticFile(const StaticBrowseContext& c, const fs::path& path) {
    auto file = ReadStaticFile(path);
    if (!file) {
        c.ui.Tell("Quorvane",
                  "The static measurement file \"" + path.string() + "\" could not be read.",
                  DialogIcon::Error);
        return;
    }
    StaticViewData d;
    d.file = std::move(*file);
    d.folder = path.parent_path();
    const std::string name = path.filename().string();
    d.bodymaker = StaticBodymakerOf(name);
    d.dateText = StaticDateText(name);
    d.metric = c.metric;
    d.alarmLimit = c.alarmLimit;
    // Plant and line from the folders above the bodymaker's, inside the tree.
    std::error_code ec;
    const fs::path relative = fs::relative(d.folder, c.dataFolder, ec);
    std::vector<std::string> levels;
    if (!ec && !relative.empty() && *relative.begin() != "..")
        for (const auto& part : relative) levels.push_back(part.string());
    if (levels.size() >= 2) d.line = levels[levels.size() - 2];
    if (levels.size() >= 3) d.plant = levels[levels.size() - 3];
    // After OPEN the dialog starts from the context's selection; the levels found above are not
    // written to it.
    if (ShowViewer(c, std::move(d))) BrowseStaticMeasurements(c);
}

}  // namespace qv
