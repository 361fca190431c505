/*
 * Holds the table that ties the sub-command words of qvn-cli to their help text and to the
 * functions that run them. A caller finds an entry by its name, passes the remaining arguments to
 * run and takes the returned int as the exit code. The usage strings are display text and do not
 * drive parsing: RunZoneReset, for one, checks --position itself, so an option changed there has
 * to be changed here too. A new sub-command needs its declaration in commands.h, its definition
 * and an entry in this table; without the entry it cannot be found through Commands().
 */
#include "cli/commands.h"

namespace qv::cli {

// Each sub-command lives in its own cmd_<name>.cpp.

const std::vector<Command>& Commands() {
    // Entries are aggregate-initialised, so name, usage and run must keep the order of struct
    // Command. Adjacent string literals join with nothing between them, so the spaces that part
    // two pieces must stand inside the quotes: in "scan" the three spaces after [--real-time] end
    // the first piece and set the syntax off from the description. No piece holds a line break,
    // because usage is one line. An entry's place here is its place in the help list.
    static const std::vector<Command> commands = {
        {"dump",
         "dump PATH [--site-profile N]   decode a settings, set-up, calibration or data file as "
         "JSON",
         RunDump},
        {"db",
         "db list [--root DIR] [--plant P] [--line L] [--bodymaker B] | db save FILE.dat "
         "--plant P --line L --bodymaker B [--making-cans] [--info TEXT] [--replace] [--root DIR]",
         RunDb},
        {"figures",
         "figures FILE.dat [--strokes first|last]   the run figures of a data file as JSON",
         RunFigures},
        {"resave",
         "resave IN.dat OUT.dat [--site-profile N]   rewrite a data file of any layout in the "
         "current one",
         RunResave},
        {"export",
         "export FILE.dat [--out FILE.csv] [--site-profile N]   write the record's points as CSV",
         RunExport},
        {"render",
         "render FILE.dat [--left LEFT.dat] [--view 0|1|2] [--part 0|1|2] [--size WxH] [--metric] "
         "--out OUT.png|OUT.pdf [--root DIR]   draw the main view of a data file (split with "
         "--left)",
         RunRender},
        {"print",
         "print view|report|adjust FILE.dat [--left LEFT.dat] [--xy] [--view 0|1|2] [--part 0|1|2] "
         "[--paper A4|Letter] [--portrait|--landscape] --out OUT.pdf|OUT.png [--root DIR]   the "
         "printed page of the main view, the expert-system report or the re-alignment screen",
         RunPrint},
        {"report",
         "report FILE.dat | report --left LEFT.dat --right RIGHT.dat [--json] [--root DIR]   "
         "the expert-system report, one line per text (Y, X, text)",
         RunReport},
        {"adjust",
         "adjust FILE.dat | adjust --left LEFT.dat --right RIGHT.dat [--root DIR]   "
         "the re-alignment screens as JSON; exits 1 when there is nothing to adjust",
         RunAdjust},
        {"probe", "probe [--root DIR]   which acquisition hardware answers, as JSON", RunProbe},
        {"scan",
         "scan --hardware usb|pccard --scans N [--root DIR] [--real-time]   "
         "N scans of the gauge ring as CSV: time, volts of ch0..ch3",
         RunScan},
        {"measure",
         "measure [--root DIR] [--hardware usb|pccard] [--position 1|2] (--strokes N | --seconds "
         "S) "
         "--out FILE.dat [--real-time]   a dynamic measurement against the stand-in hardware",
         RunMeasure},
        {"zone-reset",
         "zone-reset --position 1|2 [--root DIR] [--hardware usb|pccard]   "
         "learn a gauge position's measurement zone; prints it as JSON",
         RunZoneReset},
        {"trend",
         "trend --plant P --line L --bodymaker B [--csv|--json] [--png FILE|--pdf FILE] "
         "[--size WxH] [--root DIR]   the figures of every measurement of a bodymaker, oldest "
         "first",
         RunTrend},
        {"calibrate",
         "calibrate zero --method cradle|bodymaker|known|special [--known-h H --known-v V] | "
         "calibrate gain --thickness T --name N [--punch|--ram] [--replace], with [--root DIR] "
         "[--hardware usb|pccard]   zero or gain calibrate the simulated gauge ring; prints the "
         "calibration as JSON",
         RunCalibrate},
        {"static",
         "static dump FILE.stm | static save --plant P --line L --bodymaker B --position N "
         "[--root DIR] [--hardware usb|pccard] | static render FILE.stm --out OUT.png|OUT.pdf "
         "[--metric] [--limit THOU]   static measurement files: decode, save a reading of the "
         "stand-in machine, draw the printed page",
         RunStatic},
        {"setup",
         "setup show [NAME] | setup set NAME KEY=VALUE... [--root DIR]   a set-up as JSON "
         "(default the current one); set checks and writes values as the Set-Up screen's OK",
         RunSetup},
        {"options",
         "options show | options set KEY=VALUE... [--root DIR]   the settings of units.ini as "
         "JSON; set checks and writes them as the Options screen's OK",
         RunOptions},
    };
    // The table is built on the first call and lives until the program exits, so callers may keep
    // pointers to its entries.
    return commands;
}

}  // namespace qv::cli
