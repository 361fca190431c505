// qvn-cli db list | db save: the data-file database without its screens.

#include <iostream>

#include "cli/cli_args.h"
#include "cli/cli_root.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "database/capture_time.h"
#include "database/database_save.h"
#include "database/database_setup.h"
#include "database/load_screen.h"
#include "database/save_name.h"
#include "platform/files.h"
#include "platform/scripted_ui.h"
#include "record/data_file.h"

namespace qv::cli {

namespace {

// An empty list still writes its key, with an empty array.
void WriteNames(JsonWriter& json, std::string_view key, const std::vector<std::string>& names) {
    json.Key(key).BeginArray();
    for (const auto& n : names) json.Value(n);
    json.EndArray();
}

// Two objects supply the listing: the database setup gives the configuration and the plant, line
// and bodymaker names, and the load screen gives the selection and the file rows. Both start from
// the same data folder and the same choice.
int RunDbList(const Args& args) {
    const CliArgs a(args, {"root", "plant", "line", "bodymaker"}, {});
    const CliPaths where = CliPathsOf(a);
    // A level that is not given becomes an empty text, unlike in db save, where leaving one out is
    // an error.
    const DatabaseSelection last{a.Option("plant").value_or(""), a.Option("line").value_or(""),
                                 a.Option("bodymaker").value_or("")};
    ScriptedUi quiet;
    DatabaseSetup setup(where.dataFolder, last.LastPlant, last.LastLine, quiet);
    setup.Open();
    const LoadScreen load(where.dataFolder, last);

    JsonWriter json(std::cout);
    json.BeginObject();
    json.Field("DataFolder", where.dataFolder.string());
    json.Field("Configuration", setup.configuration);
    // The configuration is used directly as an index, so each value it can take needs an entry in
    // the table of texts.
    json.Field("ConfigurationText", kConfigurationTexts[setup.configuration]);
    WriteNames(json, "Plants", setup.plants);
    WriteNames(json, "Lines", setup.lines);
    WriteNames(json, "Bodymakers", setup.bodymakers);
    json.Key("Selected").BeginObject();
    // Read back from the load screen's combos, not copied from the options, so the output shows
    // the selection that the rows belong to.
    json.Field("Plant", load.combos.Plant());
    json.Field("Line", load.combos.Line());
    json.Field("Bodymaker", load.combos.Bodymaker());
    json.EndObject();
    json.Key("Files").BeginArray();
    for (const auto& row : load.rows) {
        json.BeginObject();
        json.Field("Condition", row.condition);
        json.Field("Date", row.date);
        json.Field("Time", row.time);
        json.Field("Position", row.position);
        json.Field("AdditionalInfo", row.additionalInfo);
        json.Field("FileName", row.fileName);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    json.Finish();
    return 0;
}

// Options, source file, record and target path are all checked before anything is written, so a
// refusal at those steps leaves the database as it was. The source file is only read.
int RunDbSave(const Args& args) {
    const CliArgs a(args, {"root", "plant", "line", "bodymaker", "info"},
                    {"making-cans", "replace"});
    const CliPaths where = CliPathsOf(a);
    const fs::path source = a.Required(0, "the data file to save");
    // Every level is named; " " stands for a level the tree does not use.
    const auto level = [&a](const char* name) {
        const auto value = a.Option(name);
        if (!value)
            throw UsageError(std::string("--") + name + " is needed (\" \" for a level not used)");
        return *value;
    };
    SaveChoice choice;
    choice.plant = level("plant");
    choice.line = level("line");
    choice.bodymaker = level("bodymaker");
    const auto bytes = ReadWholeFile(source);
    if (!bytes) throw std::runtime_error("cannot read " + source.string());
    // Decoding starts from a blank record and uses the site profile of this computer, as there is
    // no option to choose another.
    auto record = DecodeDataFile(*bytes, MeasurementRecord{}, where.siteProfile);
    if (!record)
        throw std::runtime_error(source.string() + " is not a data file this program can read");
    if (record->IsEmpty()) throw std::runtime_error(source.string() + " holds no measurement");

    choice.makingCans = a.Flag("making-cans");
    choice.additionalInfo = a.Option("info").value_or("");
    // The call edits the text in place and tells whether it had to. A changed text is refused
    // instead of being saved differently from what was typed.
    if (RemoveForbiddenCharacters(choice.additionalInfo))
        throw UsageError("--info: " + ForbiddenCharactersMessage());

    const SavePath target = DatabaseSavePath(where.dataFolder, *record, choice);
    // A refusal carries its own reason, so it is tested before the general message for a target
    // that could not be formed.
    if (!target.refusal.empty())
        throw std::runtime_error("Measurement not saved: " + target.refusal);
    if (!target)
        throw std::runtime_error(
            "Error. Measurement could not be saved because folder could not be opened. Check "
            "selection for plant, line and bodymaker.");
    // Stamping must come before encoding, or the choice would be missing from the bytes written.
    StampDatabaseSave(*record, choice);
    const Bytes encoded = EncodeDataFile(*record);
    // Without --replace an existing file is kept and reported through alreadyExists. That case is
    // tested before the general write error so that its message can name the file and the switch.
    const auto written = WriteFileAtomic(
        target.path, encoded, a.Flag("replace") ? ExistingFile::Replace : ExistingFile::Keep);
    if (written.alreadyExists)
        throw std::runtime_error("A measurement already exists with those details: " +
                                 target.path.string() + " (use --replace to overwrite it)");
    if (!written) throw std::runtime_error(written.error);
    // A record without a capture time keeps the file time of the write. A failure to set the time
    // is only a warning on stderr, and the command still returns 0.
    if (const auto t = CaptureTimeOf(*record)) {
        // The measurement is saved; only the file time that orders the Load list is not.
        if (const auto stamped = SetModificationTime(target.path, UnixSecondsOfLocal(*t)); !stamped)
            std::cerr << "qvn-cli: " << stamped.error << '\n';
    }
    // The path is the only thing put on standard output, so a script can take it as it stands.
    std::cout << target.path.string() << '\n';
    return 0;
}

}  // namespace

// The first word picks the action and is dropped from the rest, so for save the data file is
// positional argument 0.
int RunDb(const Args& args) {
    if (args.empty()) throw UsageError("db needs list or save");
    const Args rest(args.begin() + 1, args.end());
    if (args[0] == "list") return RunDbList(rest);
    if (args[0] == "save") return RunDbSave(rest);
    throw UsageError("db needs list or save, not \"" + args[0] + "\"");
}

}  // namespace qv::cli
