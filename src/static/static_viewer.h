#pragma once
// Browsing saved static measurements: the selection dialog "View saved
// static measurements" (CStaticViewerDlg), the viewer window with DELETE PT.,
// PRINT, OPEN and CLOSE, and the "Delete saved static measurement" list.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "database/database_paths.h"
#include "database/level_combos.h"
#include "platform/print_job.h"
#include "platform/ui.h"
#include "static/static_names.h"
#include "static/static_viewer_paint.h"

namespace qv {

namespace fs = std::filesystem;

class StaticSelectScreen final : public ModalScreen {
  public:
    static constexpr int kDialogId = 9103;
    StaticSelectScreen(const fs::path& dataFolder, const DatabaseSelection& last);
    int DialogId() const override { return kDialogId; }

    // A pick in one of the level lists refills the others and the dates.
    void PickPlant(const std::string& plant);
    void PickLine(const std::string& line);
    void PickBodymaker(const std::string& bodymaker);

    LevelCombos combos;
    std::vector<StaticDateEntry> dates;  // newest first
    int date = -1;                       // the entry chosen; the first after each refill

  private:
    void RefillDates();
    fs::path dataFolder_;
};

class StaticViewerScreen final : public ModalScreen {
  public:
    static constexpr int kDialogId = 9104;
    static constexpr int kOpenAnother = 10;  // OPEN: the selection again
    static constexpr int kShowAgain = 11;    // a point was deleted

    StaticViewerScreen(StaticViewData data, PrintState& print, Ui& ui);
    int DialogId() const override { return kDialogId; }

    // DELETE PT.: the list of points; true when a point was deleted (the
    // window then closes with kShowAgain).
    bool OnDeletePoint();
    // PRINT: the page on the printer chosen; "Export PDF...": in a PDF file.
    void OnPrint();
    void OnExportPdf();

    const StaticViewData& Data() const { return data_; }

  private:
    StaticViewData data_;
    PrintState& print_;
    Ui& ui_;
};

class StaticDeleteScreen final : public ModalScreen {
  public:
    static constexpr int kDialogId = 9105;
    StaticDeleteScreen(const StaticFile& file, bool metric) : file(file), metric(metric) {}
    int DialogId() const override { return kDialogId; }

    // The list's rows, as `width` measures a text in the list's font.
    std::vector<std::string> Rows(const std::function<int(std::string_view)>& width) const;

    const StaticFile& file;
    bool metric;
    int selected = -1;  // the row chosen (0-based); DELETE does nothing without one
};

inline constexpr const char* kDeleteListHeading =
    "POSITION       TOTAL     VERTICAL   HORIZONTAL      TIME";

struct StaticBrowseContext {
    fs::path dataFolder;
    DatabaseSelection& selection;
    bool metric = false;
    float alarmLimit = 1.0f;
    PrintState& print;
    Ui& ui;
};

// The selection dialog, then the viewer of the chosen file, again after
// OPEN or a deletion, until CLOSE or Cancel.
void BrowseStaticMeasurements(const StaticBrowseContext& context);

// The viewer's data for a file chosen in the selection.
std::optional<StaticViewData> LoadStaticView(const fs::path& dataFolder,
                                             const DatabaseSelection& selection,
                                             const std::string& fileName, bool metric,
                                             float alarmLimit);

// A static file opened by its path (File, Open): the viewer, again after a
// deletion, and the selection after OPEN. The file's plant, line and
// bodymaker are those of its folder when it lies in the data folder's tree.
void ShowStaticFile(const StaticBrowseContext& context, const fs::path& path);

}  // namespace qv
