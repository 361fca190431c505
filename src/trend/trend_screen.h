#pragma once
// "Trend for this Bodymaker": the history of one bodymaker of the database,
// chosen with the same cascading lists as the Load screen, plotted against
// time. A double-click on a point chooses that measurement's file.

#include <optional>
#include <string>
#include <vector>

#include "database/database_paths.h"
#include "database/level_combos.h"
#include "model/settings.h"
#include "platform/print_job.h"
#include "platform/ui.h"
#include "trend/trend_chart.h"
#include "trend/trend_drawing.h"

namespace qv {

class TrendScreen final : public ModalScreen {
  public:
    static constexpr int kDialogId = 300;

    TrendScreen(const fs::path& dataFolder, const DatabaseSelection& last, const Settings& settings,
                Ui& ui, PrintState& print);
    int DialogId() const override { return kDialogId; }

    void PickPlant(const std::string& plant);
    void PickLine(const std::string& line);
    void PickBodymaker(const std::string& bodymaker);

    const TrendPage& Page() const { return page_; }
    // The chart as laid out in the window's plotting area.
    const TrendChart& LayOut(const Rect& area);
    // The lines of the hover box at `mouse`, empty away from any point.
    std::vector<std::string> HoverAt(Point mouse) const;
    // Chooses the file of the point at `mouse`; true when there is one.
    bool ChooseAt(Point mouse);

    // "Print" and "Export PDF...": the page on the printer or PDF file the
    // user chooses; a failure is told.
    void Print();
    void ExportPdf();

    LevelCombos combos;
    std::optional<fs::path> chosenFile;  // set by ChooseAt: open it in the main view

  private:
    void Reload();

    Ui& ui_;
    PrintState& print_;
    int siteProfile_ = 0;
    TrendPage page_;
    TrendChart chart_;
};

}  // namespace qv
