// Loading and checking a full data file (six accounts, every array full) and saving it, next to a
// plain read and write of the same 30,764 bytes on the same disk.
#include "store/DataFile.h"
#include "store/DataFileCheck.h"
#include "store/PasswordScrambling.h"
#include "store/PlatformDataFileIo.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace tjr {
namespace {

// Every count is set to its maximum along with the records it covers, because the file size is
// worked out from the account count and the checks see the counts. The image comes back with its
// passwords scrambled, the form they have in the file, so a caller that needs them plain must
// unscramble it first.
DataImage FullImage() {
    DataImage image{};
    image.header.accountCount = kMaxAccounts;
    image.header.supervisorPassword.assign("BOSS");
    // Accounts and their records are numbered from 1, so each loop runs up to and including its
    // maximum.
    for (int i = 1; i <= kMaxAccounts; ++i) {
        AccountRecord& account = image.account(i);
        account.name.assign("Kid " + std::to_string(i));
        account.password.assign("    ");
        account.childMayUpdate = 1;
        account.memorizedCount = kMaxMemorized;
        account.goalCount = kMaxGoals;
        account.entryCount = kMaxEntries;
        for (int n = 1; n <= kMaxMemorized; ++n) {
            account.memorizedEntry(n) = {kDeposit, PaddedDescription("Allowance"), 500, {96, 2, 29}, kWeekly,
                                         {}};
        }
        for (int n = 1; n <= kMaxGoals; ++n) {
            account.goal(n) = {PaddedDescription("Goal"), {}, {96, 12, 31}, 9'999'999, {}};
        }
        for (int n = 1; n <= kMaxEntries; ++n) {
            account.entry(n) = {kWithdrawal, {95, 12, 31}, PaddedDescription("Comics"), 350, {}};
        }
    }
    // Scrambling comes last, once all passwords are in place; one assigned after this would stay
    // plain.
    ScramblePasswords(image);
    return image;
}

// A folder of its own holding a full data file, the current folder while it lives, removed at the end.
class BenchFolder {
public:
    // The process id in the name keeps two runs at the same time out of each other's folder. The
    // old current folder is noted before the body changes it.
    BenchFolder()
        : path_(std::filesystem::temp_directory_path() / ("tjr-bench-" + std::to_string(::getpid()))),
          previous_(std::filesystem::current_path()) {
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
        const DataImage image = FullImage();
        // The file names are relative, so this has to follow the change of current folder. The
        // bytes go out as they are, already scrambled.
        PlatformDataFileIo().ReplaceFile(kDataFileName, image.bytes(), kBackupFileName);
    }
    ~BenchFolder() {
        // Steps back out first, so that the process is not left in a folder that is being removed.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    std::string path() const { return path_.string(); }
    std::string file(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

void BM_LoadAndCheck(benchmark::State& state) {
    // Declared first and so destroyed last, after everything that uses the folder.
    BenchFolder folder;
    PlatformDataFileIo files;
    DataImage image;
    std::uint8_t dateFormat = 0;
    for (auto _ : state) {
        const DataFileOutcome outcome = ReadDataFile(files, image, dateFormat);
        if (!outcome.ok()) state.SkipWithError("the full file did not load");
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_LoadAndCheck);

void BM_CheckInMemory(benchmark::State& state) {
    const DataImage image = FullImage();
    // No file is touched here, so the difference from BM_LoadAndCheck is roughly the cost of
    // reading.
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckDataImage(image, DataFileSize(image.header.accountCount)));
}
BENCHMARK(BM_CheckInMemory);

void BM_Save(benchmark::State& state) {
    BenchFolder folder;
    PlatformDataFileIo files;
    DataImage image = FullImage();
    // The save starts from plain passwords and leaves them scrambled in the image, so they are
    // unscrambled here and again after each round; that second step is part of the measured time.
    UnscramblePasswords(image);
    for (auto _ : state) {
        if (!WriteDataFile(files, image, 0).ok()) state.SkipWithError("the save failed");
        UnscramblePasswords(image);
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_PlainRead(benchmark::State& state) {
    BenchFolder folder;
    DataImage image;
    const std::string path = folder.file(kDataFileName);
    for (auto _ : state) {
        // Opening and closing are timed too, as a load has to do both.
        const int fd = ::open(path.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, &image, sizeof image));
        ::close(fd);
    }
}
BENCHMARK(BM_PlainRead);

void PlainWrite(benchmark::State& state, bool flush) {
    BenchFolder folder;
    const DataImage image = FullImage();
    const std::string path = folder.file(kDataFileName);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, &image, sizeof image));
        // Without the flush, the write may return while the data is still only in the system's
        // cache.
        if (flush) ::fsync(fd);
        ::close(fd);
    }
}
void BM_PlainWrite(benchmark::State& state) {
    PlainWrite(state, false);
}
void BM_PlainWriteAndFlush(benchmark::State& state) {
    PlainWrite(state, true);
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWriteAndFlush)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tjr

BENCHMARK_MAIN();
