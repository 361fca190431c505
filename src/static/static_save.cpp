/*
 * Puts static points into a bodymaker's day file and takes them out again. SAVE runs from the
 * reading through the dialog to a folder, and then hands over to the file step, which reads the
 * whole day file, changes it in memory and writes it back. Deletion works on a file the caller has
 * already loaded. File writes go through WriteFileAtomic, and the outcome reports a save only
 * after the base file is written.
 */
#include "static/static_save.h"

#include <system_error>

#include "platform/files.h"
#include "static/static_names.h"

namespace qv {

namespace {

constexpr const char* kNotSavedCaption = "Error: Measurement not saved";

void Error(Ui& ui, const std::string& caption, const std::string& text) {
    ui.Ask(FixedDialog{0, caption, {text}, {"OK"}, 0, 0, DialogIcon::Error});
}

// The error_code overload makes a folder that cannot be examined count as none instead of
// throwing.
bool IsFolder(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// A failed write is reported to the user here, so callers only have to stop.
bool Write(const fs::path& path, const StaticFile& file, Ui& ui) {
    const FileResult written = WriteFileAtomic(path, EncodeStaticFile(file));
    if (!written)
        Error(ui, kNotSavedCaption,
              "Error. Measurement could not be saved because the file could not be written.\n" +
                  written.error);
    return static_cast<bool>(written);
}

}  // namespace

StaticSaveScreen::StaticSaveScreen(const fs::path& dataFolder, const DatabaseSelection& last,
                                   std::string vertical, std::string horizontal)
    : combos(dataFolder, last.LastPlant, last.LastLine, last.LastBodymaker),
      verticalText(std::move(vertical)),
      horizontalText(std::move(horizontal)) {
    combos.Fill();
}

StaticSaveOutcome SaveStaticPoint(const StaticReading& reading, const StaticSaveContext& c) {
    if (reading.noReading) {
        Error(c.ui, "Error", "The gauge is not currently giving any reading.");
        return {};
    }
    // Taken before the dialog opens, so a dialog left open past midnight still saves under the day
    // and time SAVE was pressed.
    const LocalDateTime now = c.clock.LocalNow();

    StaticSaveScreen screen(c.dataFolder, c.selection, reading.verticalText,
                            reading.horizontalText);
    // The same screen object is run again after a missing position. Any result but OK leaves
    // without saving.
    for (;;) {
        if (c.ui.RunModal(screen) != kIdOk) return {};
        if (screen.position >= 0 && screen.position < kStaticPositions) break;
        Error(c.ui, "Error: gauge position not entered",
              "The gauge position must be entered to save the static measurement.");
    }

    // The chosen levels are remembered before the folder is checked, so they stay selected even
    // when the save fails below.
    c.selection.LastPlant = screen.combos.Plant();
    c.selection.LastLine = screen.combos.Line();
    c.selection.LastBodymaker = screen.combos.Bodymaker();
    const auto folder = StaticFolder(c.dataFolder, c.selection.LastPlant, c.selection.LastLine,
                                     c.selection.LastBodymaker);
    // The folder must already exist; SAVE does not create it.
    if (!folder || !IsFolder(*folder)) {
        Error(c.ui, kNotSavedCaption,
              "Error. Measurement could not be saved because folder could not be opened. Check "
              "selection for plant, line and bodymaker.");
        return {};
    }

    StaticPoint point;
    SetText(point.time, FormatDateTime(now, "%H:%M"));
    point.rawVertical = static_cast<float>(reading.rawVertical);
    point.horizontal = static_cast<float>(reading.horizontal);
    return StoreStaticPoint(*folder, c.selection.LastBodymaker, now, screen.position, point,
                            c.bodymakerType, c.ui);
}

// The base file always takes the newest point. When it is full, its points move to a numbered file
// and it starts afresh: with ten points in the base and "(1)" taken, the ten go to "(2)", the base
// then holds just the new point, and overflow is 2.
StaticSaveOutcome StoreStaticPoint(const fs::path& folder, const std::string& bodymaker,
                                   const LocalDateTime& now, int position, const StaticPoint& point,
                                   int bodymakerType, Ui& ui) {
    StaticSaveOutcome out;
    const fs::path base = folder / StaticFileName(bodymaker, now);
    StaticFile file;
    if (Exists(base)) {
        // A day's file that is there but cannot be read is never replaced.
        const auto read = ReadStaticFile(base);
        if (!read) {
            Error(ui, kNotSavedCaption,
                  "Error. Measurement could not be saved because today's static measurement file "
                  "could not be read.");
            return out;
        }
        file = *read;
    }
    const std::int32_t marker = StaticMarkerFor(bodymakerType);

    if (file.Total() >= kStaticPointsPerFile) {
        ui.Ask(FixedDialog{0,
                           "Save",
                           {"Note, the static measurements on this bodymaker for today will be "
                            "saved in two or more files. This is because each file can only "
                            "hold a maximum of ten static measurements."},
                           {"OK"},
                           0,
                           0,
                           DialogIcon::Information});
        // The loop ends at the first free number, so an existing numbered file is not overwritten.
        for (int n = 1; n <= kStaticOverflowFiles && out.overflow == 0; ++n)
            if (!Exists(folder / StaticFileName(bodymaker, now, n))) out.overflow = n;
        if (out.overflow == 0) {
            Error(ui, kNotSavedCaption,
                  "Error. Measurement could not be saved because today's static measurement "
                  "files for this bodymaker are all full.");
            return out;
        }
        // The full copy is written before the base is replaced, so the earlier points are on disk
        // throughout. If this write fails, the base is still untouched.
        StaticFile full = file;
        full.marker = marker;
        if (!Write(folder / StaticFileName(bodymaker, now, out.overflow), full, ui)) {
            // Cleared so that the outcome does not name a numbered file that was not written.
            out.overflow = 0;
            return out;
        }
        file = StaticFile{};
    }

    file.marker = marker;
    // The index is set before the write, so it means something on disk only when saved is true.
    out.index = InsertStaticPoint(file, position, point);
    if (!Write(base, file, ui)) return out;
    out.saved = true;
    out.file = base;
    return out;
}

bool DeleteStaticPoint(StaticFile& file, const fs::path& folder, const std::string& bodymaker,
                       const std::string& dateText, int number, Ui& ui) {
    // The folder is checked first, so `file` keeps its point when the folder is gone. Past this
    // line the point has left `file` in memory, whatever happens on disk.
    if (!IsFolder(folder) || !RemoveStaticPoint(file, number)) return false;
    const fs::path path = folder / StaticFileNameOfDate(bodymaker, dateText);
    // An empty day file is removed, not written. fs::remove gives false both on an error and when
    // no such file was there.
    if (file.Total() == 0) {
        std::error_code ec;
        return fs::remove(path, ec);
    }
    const FileResult written = WriteFileAtomic(path, EncodeStaticFile(file));
    if (!written)
        Error(ui, "Error", "The static measurement could not be deleted.\n" + written.error);
    return static_cast<bool>(written);
}

}  // namespace qv
