// tjr-export: the family's data out of a KIDSDATA.TJR, as CSV, JSON or a plain-text journal, to
// standard output or a file. It reads the data file through the program's own loader and checks, and
// never writes it, locks it or creates anything of the program's.
#include "export/CsvExport.h"
#include "export/ExportOptions.h"
#include "export/HostDataFile.h"
#include "export/JsonExport.h"
#include "export/LedgerExport.h"
#include "export/OutputTarget.h"
#include "export/SupervisorCheck.h"
#include "platform/api/System.h"
#include "values/TrimSpaces.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

using namespace tjr::exporting;

constexpr int kExported = 0;
constexpr int kRefused = 1;    // a wrong command line, password or output file
constexpr int kUnreadable = 2; // a data file missing, unreadable or damaged
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

int Fail(int code, const std::string& message) {
    std::cerr << "tjr-export: " << message << "\n";
    return code;
}

// The accounts to export: all, or the one whose name (without its blanks around it) is `name`.
std::optional<std::vector<int>> ChosenAccounts(const tjr::DataImage& image,
                                               const std::optional<std::string>& name) {
    std::vector<int> accounts;
    for (int i = 1; i <= image.header.accountCount; ++i) {
        const std::string own = plat::WindowsToUtf8(tjr::TrimSpaces(image.account(i).name.view()));
        if (!name || own == *name) accounts.push_back(i);
    }
    if (name && accounts.empty()) return std::nullopt;
    return accounts;
}

std::string Exported(const ExportOptions& options, const ExportSelection& selection) {
    switch (options.format) {
    case ExportFormat::Json:
        return JsonOfFamily(selection);
    case ExportFormat::Ledger:
        return LedgerOfFamily(selection);
    case ExportFormat::Csv:
        break;
    }
    const std::string bom = options.byteOrderMark ? std::string(kByteOrderMark) : "";
    switch (options.what) {
    case CsvTable::Memorized:
        return bom + CsvOfMemorized(selection);
    case CsvTable::Goals:
        return bom + CsvOfGoals(selection);
    case CsvTable::Entries:
        break;
    }
    return bom + CsvOfEntries(selection);
}

int Write(const ExportOptions& options, const std::string& text) {
    if (!options.outputFile) {
        std::cout << text << std::flush;
        return std::cout ? kExported : Fail(kRefused, "cannot write to standard output");
    }
    std::ofstream out(*options.outputFile, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return out ? kExported : Fail(kRefused, "cannot write " + *options.outputFile);
}

int Export(const ExportOptions& options) {
    if (options.outputFile) {
        if (std::optional<std::string> refusal = RefusalOfOutput(*options.outputFile, options.dataFile))
            return Fail(kRefused, *refusal);
    }
    const LoadedDataFile loaded = LoadHostDataFile(options.dataFile);
    if (!loaded.image) return Fail(kUnreadable, loaded.error);
    if (std::optional<std::string> refusal = RefusalWithoutSupervisor(*loaded.image, options.passwordFile))
        return Fail(kRefused, *refusal);
    const std::optional<std::vector<int>> accounts = ChosenAccounts(*loaded.image, options.account);
    if (!accounts) return Fail(kRefused, "no account is named " + *options.account);
    const ExportSelection selection{*loaded.image, loaded.dateFormat, *accounts};
    return Write(options, Exported(options, selection));
}

} // namespace

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseExportOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::cout << kExportUsage;
        return kExported;
    }
    if (!parsed.options) {
        std::cerr << "tjr-export: " << parsed.error << "\n" << kExportUsage;
        return kRefused;
    }
    return Export(*parsed.options);
}
