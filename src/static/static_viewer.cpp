#include "static/static_viewer.h"

#include <system_error>

#include "display/print_page.h"
#include "static/static_save.h"
#include "static/static_values.h"

namespace qv {

StaticSelectScreen::StaticSelectScreen(const fs::path& dataFolder, const DatabaseSelection& last)
    : combos(dataFolder, last.LastPlant, last.LastLine, last.LastBodymaker),
      dataFolder_(dataFolder) {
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
    dates = folder ? ListStaticDates(*folder) : std::vector<StaticDateEntry>{};
    date = dates.empty() ? -1 : 0;
}

StaticViewerScreen::StaticViewerScreen(StaticViewData data, const fs::path& dataFolder,
                                       const DatabaseSelection& selection, PrintState& print,
                                       Ui& ui)
    : data_(std::move(data)),
      dataFolder_(dataFolder),
      selection_(selection),
      print_(print),
      ui_(ui) {}

void StaticViewerScreen::OnPrint() {
    PrintAndTell(ui_, ui_.ChoosePrinter(), print_, [this](Dc& page) {
        PrintStaticPage(page, print_.PageWidth, print_.PageHeight, data_);
    });
}

void StaticViewerScreen::OnExportPdf() {
    const std::string title = "Static " + data_.bodymaker + " ~" + data_.dateText;
    PrintAndTell(ui_, ui_.ChoosePdfFile(PdfFileName(title, "static")), print_, [this](Dc& page) {
        PrintStaticPage(page, print_.PageWidth, print_.PageHeight, data_);
    });
}

bool StaticViewerScreen::OnDeletePoint() {
    StaticDeleteScreen list(data_.file, data_.metric);
    if (ui_.RunModal(list) != kIdOk || list.selected < 0) return false;
    return DeleteStaticPoint(data_.file, dataFolder_, selection_, data_.dateText, list.selected + 1,
                             ui_);
}

std::vector<std::string> StaticDeleteScreen::Rows(
    const std::function<int(std::string_view)>& width) const {
    std::vector<std::string> rows;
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
    if (!folder || !fs::is_directory(*folder, ec)) return std::nullopt;
    auto file = ReadStaticFile(*folder / fileName);
    if (!file) return std::nullopt;
    StaticViewData d;
    d.file = std::move(*file);
    d.bodymaker = StaticBodymakerOf(fileName);
    d.line = selection.LastLine;
    d.plant = selection.LastPlant;
    d.dateText = StaticDateText(fileName);
    d.metric = metric;
    d.alarmLimit = alarmLimit;
    return d;
}

void BrowseStaticMeasurements(const StaticBrowseContext& c) {
    for (;;) {
        StaticSelectScreen select(c.dataFolder, c.selection);
        if (c.ui.RunModal(select) != kIdOk) return;
        c.selection.LastPlant = select.combos.Plant();
        c.selection.LastLine = select.combos.Line();
        c.selection.LastBodymaker = select.combos.Bodymaker();
        if (select.date < 0 || select.date >= static_cast<int>(select.dates.size())) return;
        auto data = LoadStaticView(c.dataFolder, c.selection,
                                   select.dates[static_cast<std::size_t>(select.date)].fileName,
                                   c.metric, c.alarmLimit);
        if (!data) return;
        int result;
        do {
            StaticViewerScreen viewer(*data, c.dataFolder, c.selection, c.print, c.ui);
            result = c.ui.RunModal(viewer);
            data = viewer.Data();
        } while (result == StaticViewerScreen::kShowAgain);
        if (result != StaticViewerScreen::kOpenAnother) return;
    }
}

}  // namespace qv
