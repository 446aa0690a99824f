// Writes a KIDSDATA.TJR for tests and first runs from a few arguments:
//   make-data-file FOLDER [format=0|1] [supervisor=PASS] [lastrun=YYMMDD] [today=YYMMDD]
//                  [account=NAME:BALANCE_CENTS[:PASSWORD[:hide]]]...
// Each account starts as a new account does: one "Starting Balance" entry dated `today`.
//   make-data-file --dump FOLDER   prints the fields of FOLDER's KIDSDATA.TJR (tools/DataFileDump.h).
#include "store/Balances.h"
#include "store/DataFile.h"
#include "store/PlatformDataFileIo.h"
#include "tools/DataFileDump.h"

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

tjr::ShortDate DateOf(const std::string& yymmdd) {
    int v = std::atoi(yymmdd.c_str());
    return {std::uint8_t(v / 10000), std::uint8_t(v / 100 % 100), std::uint8_t(v % 100)};
}

std::string Password(const std::string& text) {
    std::string p = text.substr(0, 4);
    p.resize(4, ' ');
    return p;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--dump") return tjr::DumpDataFile(argv[2]);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-data-file FOLDER [format=N] [supervisor=PASS] [lastrun=YYMMDD] "
                             "[today=YYMMDD] [account=NAME:CENTS[:PASSWORD[:hide]]]...\n");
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
            tjr::InitialiseNewAccount(a, f[0], f.size() > 1 ? std::atoi(f[1].c_str()) : 0, today);
            a.currentBalance = tjr::ComputeCurrentBalance(a);
            if (f.size() > 2) a.password.assign(Password(f[2]));
            if (f.size() > 3 && f[3] == "hide") a.hideBalance = 1;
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
