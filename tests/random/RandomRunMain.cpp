// The random run: Tallyjar started again and again on one family's data file, the date moved on (now and
// then back) between the runs, each run driven by random actions and checked after every step.
//
//   random_run --seed N [--runs R] [--steps S] --out FOLDER
//
// Each run is a process of its own, forked from this one, so that it starts from the program's state
// at start-up as a new process does (the program's locks and state last as long as its process). The
// seed chooses the starting family (none, two plain accounts, or three with a supervisor password, an
// account the child may not change and one with a password), the dates and every action.
#include "platform/gfx/Font.h"
#include "store/DataFile.h"
#include "store/MemoryDataFileIo.h"
#include "store/NewAccount.h"
#include "tests/random/ProgramRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Options {
    std::uint64_t seed = 1;
    int runs = 4;
    int steps = 150;
    std::string out;
};

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--seed") {
            options.seed = std::strtoull(value, nullptr, 10);
        } else if (name == "--runs") {
            options.runs = std::atoi(value);
        } else if (name == "--steps") {
            options.steps = std::atoi(value);
        } else if (name == "--out") {
            options.out = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && !options.out.empty() && options.runs > 0 && options.steps >= 0;
}

tjr::ShortDate Short(const plat::sys::Date& d) {
    return {std::uint8_t(d.year % 100), std::uint8_t(d.month), std::uint8_t(d.day)};
}

// The family the seed starts from, written as the program writes its file; false when it cannot be.
bool WriteStartingFamily(std::uint64_t seed, const plat::sys::Date& today, const fs::path& file) {
    auto image = std::make_unique<tjr::DataImage>();
    image->header.loadMark = 1;
    image->header.supervisorPassword.assign(tjr::kNoPassword);
    const tjr::ShortDate date = Short(today);
    image->header.lastRunDate = (date.year * 100 + date.month) * 100 + date.day;
    auto add = [&](std::string_view name, tjr::Amount balance) -> tjr::AccountRecord& {
        tjr::AccountRecord& account = image->account(++image->header.accountCount);
        tjr::InitialiseNewAccount(account, name, balance, date);
        return account;
    };
    switch (seed % 3) {
    case 1:
        add("Ann", 1250);
        add("Ben", -300);
        break;
    case 2:
        image->header.supervisorPassword.assign("SUPE");
        add("Cara", 500).childMayUpdate = 0;
        add("Dan", 2000).password.assign("KID ");
        add("Eve", 0);
        break;
    default:
        break;
    }
    tjr::MemoryDataFileIo memory({});
    if (!tjr::WriteDataFile(memory, *image, 0).ok()) return false;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(memory.file().data()), std::streamsize(memory.file().size()));
    return bool(out);
}

// Mostly some days on, now and then far on (the catch-up of memorized transactions, the date warning)
// or a few days back.
plat::sys::Date NextRunDate(const plat::sys::Date& d, std::mt19937_64& rng) {
    using namespace std::chrono;
    const int roll = int(rng() % 8);
    const int shift = roll == 0 ? -int(1 + rng() % 5) : roll == 1 ? int(30 + rng() % 60) : int(rng() % 15);
    const year_month_day next{sys_days{year{d.year} / month{unsigned(d.month)} / day{unsigned(d.day)}} +
                              days{shift}};
    return {int(next.year()), int(unsigned(next.month())), int(unsigned(next.day()))};
}

// One run in a child process; true when its checks held.
bool RunInChild(const tjr::random::RunPlan& plan) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("random run: fork");
        return false;
    }
    if (child == 0) {
        const bool held = tjr::random::RunProgramOnce(plan);
        std::fflush(nullptr);
        _exit(held ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "random run: seed %llu, run %d ended by signal %d\n",
                     static_cast<unsigned long long>(plan.seed), plan.run, WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: random_run --seed N [--runs R] [--steps S] --out FOLDER\n");
        return 2;
    }
    std::string error;
    if (!plat::gfx::loadStockFonts(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const fs::path folder = fs::absolute(options.out) / ("seed-" + std::to_string(options.seed));
    fs::remove_all(folder);
    fs::create_directories(folder / "home");
    std::mt19937_64 rng(options.seed);
    plat::sys::Date today{2026, 12, 16};
    if (!WriteStartingFamily(options.seed, today, folder / "KIDSDATA.TJR")) {
        std::fprintf(stderr, "random run: cannot write the starting family in %s\n", folder.c_str());
        return 2;
    }
    if (chdir(folder.c_str()) != 0) {
        std::perror("random run: chdir");
        return 2;
    }
    for (int run = 1; run <= options.runs; ++run) {
        fs::copy_file("KIDSDATA.TJR", "run-start.tjr", fs::copy_options::overwrite_existing);
        const tjr::random::RunPlan plan{options.seed, run, rng(), today, options.steps, folder.string()};
        if (!RunInChild(plan)) return 1;
        today = NextRunDate(today, rng);
    }
    std::printf("random run: seed %llu, %d runs of %d actions each: every check held\n",
                static_cast<unsigned long long>(options.seed), options.runs, options.steps);
    return 0;
}
