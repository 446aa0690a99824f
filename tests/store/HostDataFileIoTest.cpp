/*
 * Checks that saving through HostDataFileIo either puts the new data in place or leaves the old
 * file and its backup as they were, and that each failure gives the right error code. FaultyFileIo
 * overrides the low-level calls under ReplaceFile and ReadWholeFile, so the real sequence of steps
 * runs while a chosen call fails with a chosen errno. The fixture starts each save from a known
 * data file and backup, then compares both contents and the folder's listing, which also shows up
 * temporary files left behind. The last tests follow an error code on to its message and through
 * WriteDataFile.
 */
#include "store/HostDataFileIo.h"

#include "TestFolder.h"
#include "store/DataFile.h"
#include "store/FileErrorText.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <vector>

namespace tjr {
namespace {

using test::Bytes;
using test::BytesOf;

enum class Call {
    Open,
    Read,
    Write,
    Sync,
    Close,
    Rename,
    Link,
    Unlink
};

// Host file access in which the n-th call of one kind fails with an error number. A short write
// writes half of what it was asked, and every later write then finds the disk full.
struct Fault {
    Call call;
    // Counted from 1, among the calls of this kind only.
    int occurrence = 1;
    int error = EIO;
    // Used for writes only; the other overrides ignore it.
    bool shortWrite = false;
};

// Passes each call on to the real one unless a fault is due. An object counts calls over its whole
// life, so each save under test needs a fresh one.
class FaultyFileIo : public HostDataFileIo {
public:
    FaultyFileIo(std::string folder, std::vector<Fault> faults)
        : HostDataFileIo(std::move(folder)), faults_(std::move(faults)), calls_(faults_.size(), 0) {}

protected:
    int Open(const std::string& path, int flags) override {
        return Fails(Call::Open) ? -1 : HostDataFileIo::Open(path, flags);
    }
    ssize_t Read(int fd, void* buffer, std::size_t size) override {
        return Fails(Call::Read) ? -1 : HostDataFileIo::Read(fd, buffer, size);
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        // Set by an earlier short write. It is tested before the fault list, so these later writes
        // are not counted as occurrences.
        if (diskFull_) {
            errno = ENOSPC;
            return -1;
        }
        const Fault* fault = Fails(Call::Write);
        if (!fault) return HostDataFileIo::Write(fd, data, size);
        if (!fault->shortWrite) return -1;
        // The caller sees a successful but short count: asked for 49 bytes, this writes 24. Only
        // its attempt to write the rest meets ENOSPC, which tests that it goes on after a partial
        // write and notices the error.
        diskFull_ = true;
        return HostDataFileIo::Write(fd, data, size / 2);
    }
    int Sync(int fd) override { return Fails(Call::Sync) ? -1 : HostDataFileIo::Sync(fd); }
    int Close(int fd) override {
        if (!Fails(Call::Close)) return HostDataFileIo::Close(fd);
        // The real close comes first, so no descriptor leaks, and errno is set after it because
        // that call may change it.
        HostDataFileIo::Close(fd); // the descriptor is gone even when close reports an error
        errno = EIO;
        return -1;
    }
    int Rename(const std::string& from, const std::string& to) override {
        return Fails(Call::Rename) ? -1 : HostDataFileIo::Rename(from, to);
    }
    int Link(const std::string& from, const std::string& to) override {
        return Fails(Call::Link) ? -1 : HostDataFileIo::Link(from, to);
    }
    int Unlink(const std::string& path) override {
        return Fails(Call::Unlink) ? -1 : HostDataFileIo::Unlink(path);
    }

private:
    // The fault that makes this call fail (with errno set), or null.
    const Fault* Fails(Call call) {
        for (std::size_t i = 0; i < faults_.size(); ++i) {
            // A counter moves only when the kind matches, and a fault fires once, when its counter
            // reaches the occurrence. The early return keeps later entries from counting that
            // call: with faults on writes 1 and 2, the second would fire on the third write.
            if (faults_[i].call == call && ++calls_[i] == faults_[i].occurrence) {
                errno = faults_[i].error;
                return &faults_[i];
            }
        }
        return nullptr;
    }

    std::vector<Fault> faults_;
    // One counter per fault. It must stay declared after faults_, whose size it takes at
    // construction, when the constructor's parameter has already been moved from.
    std::vector<int> calls_;
    bool diskFull_ = false;
};

// Three texts that differ, so a comparison tells which version a file holds.
const Bytes kOldData = BytesOf("the family's data of the last run");
const Bytes kOldBackup = BytesOf("the run before that");
const Bytes kNewData = BytesOf("the data of this run, somewhat longer than before");

class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteBytes(folder.file("KIDSDATA.TJR"), kOldData);
        test::WriteBytes(folder.file("KIDSDATA.BAK"), kOldBackup);
    }
    // Builds a new FaultyFileIo for each save, so occurrences count from that save's first call.
    int Replace(std::vector<Fault> faults = {}) {
        FaultyFileIo files(folder.path(), std::move(faults));
        return files.ReplaceFile("KIDSDATA.TJR", kNewData, "KIDSDATA.BAK");
    }
    Bytes Current() const { return test::ReadBytes(folder.file("KIDSDATA.TJR")); }
    Bytes Backup() const { return test::ReadBytes(folder.file("KIDSDATA.BAK")); }

    test::TestFolder folder;
};

TEST_F(ReplaceFileTest, PutsTheNewDataInPlaceAndKeepsThePreviousFileAsBackup) {
    EXPECT_EQ(Replace(), 0);
    EXPECT_EQ(Current(), kNewData);
    EXPECT_EQ(Backup(), kOldData);
    // The exact listing proves that no temporary file stays behind.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.TJR"}));
}

// With no earlier data file there is nothing to back up, and that must not count as an error.
TEST_F(ReplaceFileTest, FirstSaveMakesNoBackup) {
    std::filesystem::remove(folder.file("KIDSDATA.TJR"));
    std::filesystem::remove(folder.file("KIDSDATA.BAK"));
    EXPECT_EQ(Replace(), 0);
    EXPECT_EQ(Current(), kNewData);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KIDSDATA.TJR"});
}

// Both leftover names must neither block the save nor end up as its data or backup, and both are
// gone afterwards.
TEST_F(ReplaceFileTest, LeftoversOfAnInterruptedSaveDoNotDisturb) {
    test::WriteBytes(folder.file("KIDSDATA.NEW"), BytesOf("half a file"));
    test::WriteBytes(folder.file("KIDSDATA.OLD"), BytesOf("stale"));
    EXPECT_EQ(Replace(), 0);
    EXPECT_EQ(Current(), kNewData);
    EXPECT_EQ(Backup(), kOldData);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.TJR"}));
}

// Where hard links are refused the backup is copied instead.
TEST_F(ReplaceFileTest, CopiesTheBackupWhenLinksAreRefused) {
    EXPECT_EQ(Replace({{Call::Link, 1, EPERM}}), 0);
    EXPECT_EQ(Current(), kNewData);
    EXPECT_EQ(Backup(), kOldData);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.TJR"}));
}

// Without a link and with a failing copy the run's data is still saved; the older backup stays.
TEST_F(ReplaceFileTest, BackupFailureDoesNotStopTheSave) {
    // The second write is the copy's: the first wrote the new file.
    EXPECT_EQ(Replace({{Call::Link, 1, EPERM}, {Call::Write, 2, ENOSPC}}), 0);
    EXPECT_EQ(Current(), kNewData);
    EXPECT_EQ(Backup(), kOldBackup);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.TJR"}));
}

// One failing step of a save and the code ReplaceFile must return for it.
struct WriteFaultCase {
    const char* name;
    Fault fault;
    int code;
};

// The code depends on the step as well as on errno: ENOENT while creating is 3, though the read
// table below has 2 for it, and EIO on flush, close or rename is 106. The short write reaches 201
// through the write that follows it.
const WriteFaultCase kWriteFaults[] = {
    {"CreateOutOfHandles", {Call::Open, 1, EMFILE}, 4},
    {"CreateNoFolder", {Call::Open, 1, ENOENT}, 3},
    {"CreateRefused", {Call::Open, 1, EACCES}, 106},
    {"WriteFails", {Call::Write, 1, ENOSPC}, 201},
    {"WriteFallsShort", {Call::Write, 1, ENOSPC, true}, 201},
    {"FlushFails", {Call::Sync, 1, EIO}, 106},
    {"CloseFails", {Call::Close, 1, EIO}, 106},
    {"RenameFails", {Call::Rename, 1, EIO}, 106},
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the fixture's.
class WriteFaultTest : public ReplaceFileTest, public ::testing::WithParamInterface<WriteFaultCase> {};

TEST_P(WriteFaultTest, LeavesTheOldFileAndBackupUntouched) {
    EXPECT_EQ(Replace({GetParam().fault}), GetParam().code);
    EXPECT_EQ(Current(), kOldData);
    EXPECT_EQ(Backup(), kOldBackup);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.TJR"}));
}

// The name becomes part of the test's name, so it must be unique in the table and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(Faults, WriteFaultTest, ::testing::ValuesIn(kWriteFaults),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct ReadFaultCase {
    const char* name;
    Fault fault;
    int code;
};

// Out of handles is 4 for the process limit and the system limit alike. A refused open, a failed
// read and a failed close all give 105, the reading counterpart of 106.
const ReadFaultCase kReadFaults[] = {
    {"OpenNotFound", {Call::Open, 1, ENOENT}, 2},
    {"OpenOutOfHandles", {Call::Open, 1, EMFILE}, 4},
    {"OpenSystemOutOfHandles", {Call::Open, 1, ENFILE}, 4},
    {"OpenNotAFolder", {Call::Open, 1, ENOTDIR}, 3},
    {"OpenRefused", {Call::Open, 1, EACCES}, 105},
    {"ReadFails", {Call::Read, 1, EIO}, 105},
    {"CloseFails", {Call::Close, 1, EIO}, 105},
};

class ReadFaultTest : public ::testing::TestWithParam<ReadFaultCase> {};

TEST_P(ReadFaultTest, GivesItsCode) {
    test::TestFolder folder;
    test::WriteBytes(folder.file("KIDSDATA.TJR"), kOldData);
    FaultyFileIo files(folder.path(), {GetParam().fault});
    // Longer than the 33-byte file, which is no error in itself, so the code comes from the fault
    // alone.
    Bytes buffer(100);
    EXPECT_EQ(files.ReadWholeFile("KIDSDATA.TJR", buffer), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadFaultTest, ::testing::ValuesIn(kReadFaults),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ReadWholeFile, ReadsAShorterFileIntoTheStartOfTheBuffer) {
    test::TestFolder folder;
    test::WriteBytes(folder.file("KIDSDATA.TJR"), kOldData);
    HostDataFileIo files(folder.path());
    // The fill value shows how far the read went: bytes 0 to 32 become the file's, and byte 33
    // must still be 0xEE.
    Bytes buffer(100, std::byte{0xEE});
    ASSERT_EQ(files.ReadWholeFile("KIDSDATA.TJR", buffer), 0);
    EXPECT_TRUE(std::equal(kOldData.begin(), kOldData.end(), buffer.begin()));
    EXPECT_EQ(buffer[kOldData.size()], std::byte{0xEE});
}

// Codes 4 and 201 give texts without the file name, and 3 shares its text with 106.
TEST(FileErrorText, NamesTheFileAsPassed) {
    EXPECT_EQ(FileErrorText(2, "KIDSDATA.TJR"), "Cannot find file KIDSDATA.TJR.");
    EXPECT_EQ(FileErrorText(3, "KIDSDATA.TJR"), "Disk error while writing file KIDSDATA.TJR.");
    EXPECT_EQ(FileErrorText(4, "KIDSDATA.TJR"), "Out of file handles.");
    EXPECT_EQ(FileErrorText(105, "KIDSDATA.TJR"), "Disk error while reading file KIDSDATA.TJR.");
    EXPECT_EQ(FileErrorText(106, "KIDSDATA.TJR"), "Disk error while writing file KIDSDATA.TJR.");
    EXPECT_EQ(FileErrorText(201, "KIDSDATA.TJR"), "Disk is full.");
}

// The whole save path: a full disk shows "Disk is full." and the previous data file stays.
TEST(WriteDataFile, FullDiskKeepsThePreviousFile) {
    test::TestFolder folder;
    test::WriteBytes(folder.file("KIDSDATA.TJR"), kOldData);
    FaultyFileIo files(folder.path(), {{Call::Write, 1, ENOSPC}});
    DataImage image{};
    image.header.accountCount = 1;
    const DataFileOutcome outcome = WriteDataFile(files, image, 0);
    EXPECT_EQ(outcome.fileError, 201);
    EXPECT_EQ(outcome.caption, "Disk Error");
    EXPECT_EQ(outcome.text, "Disk is full.");
    EXPECT_EQ(test::ReadBytes(folder.file("KIDSDATA.TJR")), kOldData);
    // Neither a half-written new file nor a backup may appear, since the save failed before
    // replacing anything.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KIDSDATA.TJR"});
}

} // namespace
} // namespace tjr
