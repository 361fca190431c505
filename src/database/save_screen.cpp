/*
 * Holds the state behind the save dialog: level combos preset from the last selection, and the
 * position name, date and running condition read from the record. Edits to the additional
 * information pass through the forbidden-character filter before they are kept. Both messages go
 * out through the Ui reference, which must outlive the screen.
 */
#include "database/save_screen.h"

#include "database/capture_time.h"
#include "database/save_name.h"
#include "model/field_text.h"

namespace qv {

SaveScreen::SaveScreen(const fs::path& dataFolder, const DatabaseSelection& last,
                       const MeasurementRecord& record, std::string info, Ui& ui)
    : combos(dataFolder, last.LastPlant, last.LastLine, last.LastBodymaker),
      positionName(FieldText(record.GaugePositionName)),
      makingCans(record.MakingCans != 0),
      additionalInfo(std::move(info)),
      ui_(ui) {
    // A record without a capture time leaves date empty rather than showing a made-up one.
    if (const auto t = CaptureTimeOf(record)) date = FormatDateTime(*t, "%d %b %Y");
    combos.Fill();
}

// The parameter is a copy, so it can be cleaned in place and then moved. The kept text never holds
// a forbidden character after this call, and the warning is left to the caller.
bool SaveScreen::EditAdditionalInfo(std::string text) {
    const bool removed = RemoveForbiddenCharacters(text);
    additionalInfo = std::move(text);
    return removed;
}

void SaveScreen::TellForbiddenCharacters() {
    ui_.Ask(FixedDialog{
        217, "Save ", {ForbiddenCharactersMessage()}, {"OK"}, 0, 0, DialogIcon::Warning});
}

void SaveScreen::ShowHelp() {
    ui_.Ask(FixedDialog{
        218,
        "Help",
        {"Saving to the database: choose the Plant, the Line and the Bodymaker the measurement was "
         "taken on, tick 'Making Cans' when the bodymaker was making cans, and type any "
         "additional information. The file is named from the bodymaker, the gauge position, the "
         "date and the additional information, and is saved in the Bodymaker folder.",
         "Manual Save: saves the measurement to any folder and file name you choose, outside the "
         "database. Such a file does not carry a database location."},
        {"OK"},
        0,
        0,
        DialogIcon::Information});
}

}  // namespace qv
