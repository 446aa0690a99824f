/*
 * Reads the command line in one pass from left to right, then checks the rules that involve
 * several options at once. The first problem found ends the parsing, so a result carries the
 * options, an error text or the help flag, and not two of them. The checks across options wait
 * until the loop is done, which lets the options come in any order.
 */
#include "export/ExportOptions.h"

#include <map>

namespace tjr::exporting {

namespace {

const std::map<std::string, ExportFormat> kFormats = {
    {"csv", ExportFormat::Csv}, {"json", ExportFormat::Json}, {"ledger", ExportFormat::Ledger}};
const std::map<std::string, CsvTable> kTables = {
    {"entries", CsvTable::Entries}, {"memorized", CsvTable::Memorized}, {"goals", CsvTable::Goals}};

ParsedOptions Refused(std::string error) {
    ParsedOptions parsed;
    parsed.error = std::move(error);
    return parsed;
}

} // namespace

ParsedOptions ParseExportOptions(const std::vector<std::string>& arguments) {
    ExportOptions options;
    // options.what starts as Entries, so its value can't show whether --what was typed. This flag
    // lets "--what entries --format json" be refused.
    bool whatGiven = false;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool takesValue = argument == "--format" || argument == "--what" || argument == "--account" ||
                                argument == "-o" || argument == "--password-file";
        // Help wins over whatever follows it, but a mistake earlier on the line has already
        // returned its error.
        if (argument == "--help" || argument == "-h") {
            ParsedOptions parsed;
            parsed.help = true;
            return parsed;
        }
        if (argument == "--bom") {
            options.byteOrderMark = true;
            continue;
        }
        if (!takesValue) {
            // A lone "-" does not count as an option: it is kept as a file name.
            if (argument.starts_with("-") && argument != "-") return Refused("unknown option " + argument);
            files.push_back(argument);
            continue;
        }
        if (i + 1 == arguments.size()) return Refused(argument + " needs a value");
        // Stepping i here keeps the loop from reading the value again as an option or a data file.
        // The value is taken as it stands, even with a leading dash, and a repeated option
        // overwrites the earlier value.
        const std::string& value = arguments[++i];
        if (argument == "--format") {
            if (!kFormats.contains(value)) return Refused("unknown format " + value);
            options.format = kFormats.at(value);
        } else if (argument == "--what") {
            if (!kTables.contains(value)) return Refused("unknown table " + value);
            options.what = kTables.at(value);
            whatGiven = true;
        } else if (argument == "--account") {
            options.account = value;
        } else if (argument == "-o") {
            options.outputFile = value;
        } else {
            options.passwordFile = value;
        }
    }
    if (files.size() != 1) return Refused("give one data file");
    if (whatGiven && options.format != ExportFormat::Csv) return Refused("--what goes with --format csv");
    if (options.byteOrderMark && options.format != ExportFormat::Csv)
        return Refused("--bom goes with --format csv");
    options.dataFile = files.front();
    ParsedOptions parsed;
    parsed.options = options;
    return parsed;
}

} // namespace tjr::exporting
