/*
 * Enters the given folder, loads the data file there into one in-memory image, and prints the
 * header, then each account followed by its entries, memorized transactions and goals. Records go
 * to standard output and messages to standard error, so a failed read prints no records.
 */
#include "tools/DataFileDump.h"

#include "store/DataFile.h"
#include "store/PlatformDataFileIo.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tjr {

namespace {

// The quotes make leading and trailing blanks visible in the output, so padded descriptions can be
// compared exactly.
std::string Quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// Leading zeros are lost here and restored by %06d when printed: 7 March 2005 gives 50307, shown
// as 050307.
int Yymmdd(ShortDate date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

void PrintAccount(const AccountRecord& a, int i) {
    std::printf("account %d name=%s password=%s mayupdate=%d hide=%d row=%d bar=%d opening=%d current=%d "
                "entries=%d memorized=%d goals=%d\n",
                i, Quoted(a.name.view()).c_str(), Quoted(a.password.view()).c_str(), a.childMayUpdate,
                a.hideBalance, a.rowColor, a.barColor, Amount(a.openingBalance), Amount(a.currentBalance),
                int(a.entryCount), a.memorizedCount, a.goalCount);
    // Accounts and their records are numbered from 1, so the loops include the count itself and an
    // empty list prints nothing.
    for (int j = 1; j <= a.entryCount; ++j) {
        const RegisterEntry& e = a.entry(j);
        std::printf("entry %d.%d kind=%d date=%06d amount=%d %s\n", i, j, e.kind, Yymmdd(e.date),
                    Amount(e.amount), Quoted(e.description.view()).c_str());
    }
    for (int j = 1; j <= a.memorizedCount; ++j) {
        const MemorizedEntry& m = a.memorizedEntry(j);
        std::printf("memorized %d.%d kind=%d next=%06d frequency=%d amount=%d %s\n", i, j, m.kind,
                    Yymmdd(m.nextDate), m.frequency, Amount(m.amount), Quoted(m.description.view()).c_str());
    }
    for (int j = 1; j <= a.goalCount; ++j) {
        const GoalEntry& g = a.goal(j);
        std::printf("goal %d.%d date=%06d amount=%d %s\n", i, j, Yymmdd(g.date), Amount(g.amount),
                    Quoted(g.description.view()).c_str());
    }
}

} // namespace

int DumpDataFile(const char* folder) {
    std::error_code entered;
    // This changes the folder of the whole process and is not undone on return; relative paths
    // used afterwards start from there.
    std::filesystem::current_path(folder, entered);
    if (entered) {
        std::fprintf(stderr, "make-data-file: cannot enter %s\n", folder);
        return 1;
    }
    auto image = std::make_unique<DataImage>();
    std::uint8_t format = 0;
    PlatformDataFileIo io;
    DataFileOutcome outcome = ReadDataFile(io, *image, format);
    // Tested before the first record is printed, because the image is only meaningful after a
    // successful read.
    if (!outcome.ok()) {
        std::fprintf(stderr, "make-data-file: %s\n", outcome.text.c_str());
        return 1;
    }
    std::printf("header format=%d accounts=%d supervisor=%s\n", format, image->header.accountCount,
                Quoted(image->header.supervisorPassword.view()).c_str());
    for (int i = 1; i <= image->header.accountCount; ++i)
        PrintAccount(image->account(i), i);
    return 0;
}

} // namespace tjr
