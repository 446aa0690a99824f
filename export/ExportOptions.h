// The command line of tjr-export.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tjr::exporting {

enum class ExportFormat {
    Csv,
    Json,
    Ledger
};
enum class CsvTable {
    Entries,
    Memorized,
    Goals
};

struct ExportOptions {
    std::string dataFile;
    ExportFormat format = ExportFormat::Csv;
    CsvTable what = CsvTable::Entries;
    std::optional<std::string> account;      // --account NAME: one child's account
    std::optional<std::string> outputFile;   // -o FILE; standard output without it
    std::optional<std::string> passwordFile; // --password-file FILE
    bool byteOrderMark = false;              // --bom
};

// The options, or the message that says what is wrong with the command line.
struct ParsedOptions {
    std::optional<ExportOptions> options;
    std::string error;
    bool help = false;
};

ParsedOptions ParseExportOptions(const std::vector<std::string>& arguments);

inline constexpr const char* kExportUsage =
    "usage: tjr-export [--format csv|json|ledger] [--what entries|memorized|goals] [--bom]\n"
    "                  [--account NAME] [--password-file FILE] [-o FILE] KIDSDATA.TJR\n";

} // namespace tjr::exporting
