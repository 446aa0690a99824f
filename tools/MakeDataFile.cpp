// Writes a KIDSDATA.TJR for tests and first runs from a few arguments:
//   make-data-file FOLDER [format=0|1] [supervisor=PASS] [lastrun=YYMMDD] [today=YYMMDD]
//                  [account=NAME:BALANCE_CENTS[:PASSWORD[:FLAG,...]]]...
// Each account starts as a new account does: one "Starting Balance" entry dated `today`. Flags:
//   hide             the balance is hidden on the main menu screen
//   noupdate         the child may not change the account (only the supervisor may)
//   deposit=CENTS    one more deposit dated `today` (repeatable: balances beyond one entry's limit)
//   stored=CENTS     the current balance written, in place of the one the entries give
//   row=CODE, bar=CODE   the register-row and graph-bar colours (palette codes)
//   clear            no register entries at all (the balance given stays the opening balance)
//   opening=CENTS    the opening balance (the balance before entry 1)
//   entry=KIND/YYMMDD/CENTS/DESCRIPTION   one more register entry, KIND 1 (deposit) or 2 (withdrawal)
//   fill=COUNT/KIND/YYMMDD/CENTS/DESCRIPTION   COUNT such entries (a full register is 100)
//   memorized=KIND/CENTS/DESCRIPTION[/FREQUENCY/NEXTYYMMDD]   one more memorized transaction (no
//                    schedule without FREQUENCY)
//   goal=YYMMDD/CENTS/DESCRIPTION   one more savings goal
// Entries, memorized transactions and goals go in the order given (the program keeps them sorted, so
// give them so) and the current balance follows the entries. Descriptions are padded with blanks to
// 25 characters; they may hold blanks (quote the argument) but no ':', ',' or '/'. In names and
// descriptions %HH stands for the byte of hex value HH (%2C for ',', %3A for ':', %25 for '%').
//   make-data-file --dump FOLDER   prints the fields of FOLDER's KIDSDATA.TJR (tools/DataFileDump.h).
#include "store/Balances.h"
#include "store/DataFile.h"
#include "store/NewAccount.h"
#include "store/PlatformDataFileIo.h"
#include "tools/DataFileDump.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// The text with each %HH replaced by the byte it stands for.
std::string Unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

tjr::ShortDate DateOf(const std::string& yymmdd) {
    int v = std::atoi(yymmdd.c_str());
    return {std::uint8_t(v / 10000), std::uint8_t(v / 100 % 100), std::uint8_t(v % 100)};
}

std::string Password(const std::string& text) {
    std::string p = text.substr(0, 4);
    p.resize(4, ' ');
    return p;
}

void AddDeposit(tjr::AccountRecord& account, tjr::Amount cents, tjr::ShortDate date) {
    tjr::RegisterEntry& e = account.entry(++account.entryCount);
    e.kind = tjr::kDeposit;
    e.date = date;
    e.description.assign("Deposit                  ");
    e.amount = cents;
}

int Number(const std::vector<std::string>& fields, std::size_t i) {
    return i < fields.size() ? std::atoi(fields[i].c_str()) : 0;
}

std::string Text(const std::vector<std::string>& fields, std::size_t i) {
    return i < fields.size() ? Unescaped(fields[i]) : std::string();
}

// KIND/YYMMDD/CENTS/DESCRIPTION; false when the register is full.
bool AddEntry(tjr::AccountRecord& account, const std::vector<std::string>& f) {
    if (account.entryCount >= tjr::kMaxEntries) return false;
    tjr::RegisterEntry& e = account.entry(account.entryCount + 1);
    e = tjr::RegisterEntry{};
    e.kind = std::uint8_t(Number(f, 0));
    e.date = DateOf(Text(f, 1));
    e.amount = Number(f, 2);
    e.description = tjr::PaddedDescription(Text(f, 3));
    account.entryCount = std::uint16_t(account.entryCount + 1);
    return true;
}

// COUNT/KIND/YYMMDD/CENTS/DESCRIPTION
bool FillEntries(tjr::AccountRecord& account, const std::vector<std::string>& f) {
    const std::vector<std::string> entry(f.begin() + std::min<std::size_t>(1, f.size()), f.end());
    for (int i = 0; i < Number(f, 0); ++i) {
        if (!AddEntry(account, entry)) return false;
    }
    return true;
}

// KIND/CENTS/DESCRIPTION[/FREQUENCY/NEXTYYMMDD]
bool AddMemorized(tjr::AccountRecord& account, const std::vector<std::string>& f) {
    if (account.memorizedCount >= tjr::kMaxMemorized) return false;
    tjr::MemorizedEntry& m = account.memorizedEntry(account.memorizedCount + 1);
    m = tjr::MemorizedEntry{};
    m.kind = std::uint8_t(Number(f, 0));
    m.amount = Number(f, 1);
    m.description = tjr::PaddedDescription(Text(f, 2));
    m.frequency = std::uint8_t(Number(f, 3));
    m.nextDate = f.size() > 4 ? DateOf(f[4]) : tjr::ShortDate{0, 0, 0};
    ++account.memorizedCount;
    return true;
}

// YYMMDD/CENTS/DESCRIPTION
bool AddGoal(tjr::AccountRecord& account, const std::vector<std::string>& f) {
    if (account.goalCount >= tjr::kMaxGoals) return false;
    tjr::GoalEntry& g = account.goal(account.goalCount + 1);
    g = tjr::GoalEntry{};
    g.date = DateOf(Text(f, 0));
    g.amount = Number(f, 1);
    g.description = tjr::PaddedDescription(Text(f, 2));
    ++account.goalCount;
    return true;
}

// The flags that add records; false for another flag or when the records are full.
bool AddRecords(tjr::AccountRecord& account, const std::string& name, const std::string& value, bool& known) {
    const std::vector<std::string> fields = Split(value, '/');
    known = true;
    if (name == "entry") return AddEntry(account, fields);
    if (name == "fill") return FillEntries(account, fields);
    if (name == "memorized") return AddMemorized(account, fields);
    if (name == "goal") return AddGoal(account, fields);
    known = false;
    return false;
}

// Applies an account's flags after its balance was computed; false for an unknown flag.
bool ApplyFlags(tjr::AccountRecord& account, const std::string& flags, tjr::ShortDate today) {
    for (const std::string& flag : Split(flags, ',')) {
        std::size_t eq = flag.find('=');
        std::string name = flag.substr(0, eq);
        std::string value = eq == std::string::npos ? std::string() : flag.substr(eq + 1);
        tjr::Amount cents = std::atoi(value.c_str());
        bool known = false;
        if (AddRecords(account, name, value, known)) {
            account.currentBalance = tjr::ComputeCurrentBalance(account);
        } else if (known) {
            std::fprintf(stderr, "make-data-file: no room for %s\n", flag.c_str());
            return false;
        } else if (name == "clear") {
            account.openingBalance = account.currentBalance;
            account.entryCount = 0;
        } else if (name == "opening") {
            account.openingBalance = cents;
            account.currentBalance = tjr::ComputeCurrentBalance(account);
        } else if (name == "hide") {
            account.hideBalance = 1;
        } else if (name == "noupdate") {
            account.childMayUpdate = 0;
        } else if (name == "deposit") {
            AddDeposit(account, cents, today);
            account.currentBalance = tjr::ComputeCurrentBalance(account);
        } else if (name == "stored") {
            account.currentBalance = cents;
        } else if (name == "row" || name == "bar") {
            (name == "row" ? account.rowColor : account.barColor) = tjr::PaletteCode(cents);
        } else if (!name.empty()) {
            std::fprintf(stderr, "make-data-file: unknown account flag %s\n", flag.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--dump") return tjr::DumpDataFile(argv[2]);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-data-file FOLDER [format=N] [supervisor=PASS] [lastrun=YYMMDD] "
                             "[today=YYMMDD] [account=NAME:CENTS[:PASSWORD[:FLAG,...]]]...\n");
        return 2;
    }
    auto image = std::make_unique<tjr::DataImage>();
    image->header.supervisorPassword.assign(tjr::kNoPassword);
    tjr::ShortDate today{26, 12, 16};
    std::uint8_t format = 0;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        std::size_t eq = arg.find('=');
        std::string key = arg.substr(0, eq);
        std::string value = eq == std::string::npos ? "" : arg.substr(eq + 1);
        if (key == "format") {
            format = std::uint8_t(std::atoi(value.c_str()));
        } else if (key == "supervisor") {
            image->header.supervisorPassword.assign(Password(value));
        } else if (key == "lastrun") {
            image->header.lastRunDate = std::atoi(value.c_str());
        } else if (key == "today") {
            today = DateOf(value);
        } else if (key == "account") {
            std::vector<std::string> f = Split(value, ':');
            int n = ++image->header.accountCount;
            tjr::AccountRecord& a = image->account(n);
            tjr::InitialiseNewAccount(a, Unescaped(f[0]), f.size() > 1 ? std::atoi(f[1].c_str()) : 0, today);
            a.currentBalance = tjr::ComputeCurrentBalance(a);
            if (f.size() > 2) a.password.assign(Password(f[2]));
            if (f.size() > 3 && !ApplyFlags(a, f[3], today)) return 2;
        } else {
            std::fprintf(stderr, "make-data-file: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    // The file goes into the current folder, as the program's own saves do.
    std::error_code moved;
    std::filesystem::current_path(argv[1], moved);
    if (moved) {
        std::fprintf(stderr, "make-data-file: cannot enter %s\n", argv[1]);
        return 1;
    }
    tjr::PlatformDataFileIo io;
    tjr::DataFileOutcome outcome = tjr::WriteDataFile(io, *image, format);
    if (!outcome.ok()) {
        std::fprintf(stderr, "make-data-file: %s\n", outcome.text.c_str());
        return 1;
    }
    return 0;
}
