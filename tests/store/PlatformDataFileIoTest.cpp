#include "store/PlatformDataFileIo.h"

#include "FileBytes.h"
#include "PlatformFiles.h"
#include "store/DataFile.h"
#include "store/FileErrorText.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace tjr {
namespace {

using test::Bytes;
using test::BytesOf;

const Bytes kOldData = BytesOf("the family's data of the last run");
const Bytes kOldBackup = BytesOf("the run before that");
const Bytes kNewData = BytesOf("the data of this run, somewhat longer than before");

class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override { WriteOldFiles(); }
    // Kept apart from SetUp so that a test running several saves can restore the starting state
    // between them.
    void WriteOldFiles() {
        test::WriteBytes(folder.file("KIDSDATA.TJR"), kOldData);
        test::WriteBytes(folder.file("KIDSDATA.BAK"), kOldBackup);
    }
    // Saves with the platform's file calls failing as the fault list (as for TJR_FAULTS) says.
    int Replace(std::string_view faults = "") {
        // A named local, so that it lives until ReplaceFile returns; PlatformDataFileIo itself is
        // given no folder.
        test::PlatformFiles files(folder.path(), faults);
        return PlatformDataFileIo().ReplaceFile("KIDSDATA.TJR", kNewData, "KIDSDATA.BAK");
    }
    Bytes Current() const { return test::ReadBytes(folder.file("KIDSDATA.TJR")); }
    Bytes Backup() const { return test::ReadBytes(folder.file("KIDSDATA.BAK")); }

    test::ScratchFolder folder;
};

TEST_F(ReplaceFileTest, PutsTheNewDataInPlaceAndKeepsThePreviousFileAsBackup) {
    EXPECT_EQ(Replace(), 0);
    EXPECT_EQ(Current(), kNewData);
    EXPECT_EQ(Backup(), kOldData);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.TJR"}));
}

// With no earlier data file there is nothing to back up, and the save still returns 0.
TEST_F(ReplaceFileTest, FirstSaveMakesNoBackup) {
    std::filesystem::remove(folder.file("KIDSDATA.TJR"));
    std::filesystem::remove(folder.file("KIDSDATA.BAK"));
    EXPECT_EQ(Replace(), 0);
    EXPECT_EQ(Current(), kNewData);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KIDSDATA.TJR"});
}

// An empty data file loads as a family without accounts; saving over it keeps the earlier backup.
TEST_F(ReplaceFileTest, EmptyFileIsNotMadeTheBackup) {
    test::WriteBytes(folder.file("KIDSDATA.TJR"), {});
    EXPECT_EQ(Replace(), 0);
    EXPECT_EQ(Current(), kNewData);
    EXPECT_EQ(Backup(), kOldBackup);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.TJR"}));
}

// Stale files under these two names must not get into the data or the backup, and the save clears
// them away.
TEST_F(ReplaceFileTest, LeftoversOfAnInterruptedSaveDoNotDisturb) {
    test::WriteBytes(folder.file("KIDSDATA.NEW"), BytesOf("half a file"));
    test::WriteBytes(folder.file("KIDSDATA.OLD"), BytesOf("stale"));
    EXPECT_EQ(Replace(), 0);
    EXPECT_EQ(Current(), kNewData);
    EXPECT_EQ(Backup(), kOldData);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.TJR"}));
}

// The file found without regard to case is the one replaced, and keeps its name.
TEST_F(ReplaceFileTest, ReplacesTheFileWhateverTheCaseOfItsName) {
    // The save below still asks for KIDSDATA.TJR. Creating a second file under that spelling would
    // leave the old data beside the new, which the listing would show.
    std::filesystem::rename(folder.file("KIDSDATA.TJR"), folder.file("kidsdata.tjr"));
    EXPECT_EQ(Replace(), 0);
    EXPECT_EQ(test::ReadBytes(folder.file("kidsdata.tjr")), kNewData);
    EXPECT_EQ(Backup(), kOldData);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "kidsdata.tjr"}));
}

// Without a copy of the old file the run's data is still saved; the older backup stays, and one line
// on standard error says so.
TEST_F(ReplaceFileTest, BackupFailureDoesNotStopTheSave) {
    // Two ways to lose the backup: the copy of the old file fails, or the second replace does, the
    // one that puts the backup in place. The first replace installs the data, and its failure is
    // an error in kWriteFaults.
    for (const char* faults : {"copy=EIO", "replace@2=EIO"}) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Replace(faults), 0) << faults;
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("KIDSDATA.BAK"), std::string::npos) << message;
        // One newline means one line of output, so a failed backup is reported once and nothing
        // else is printed.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(Current(), kNewData) << faults;
        EXPECT_EQ(Backup(), kOldBackup) << faults;
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.TJR"})) << faults;
        // The pass has left the new data in place. Without this reset the next pass would find
        // kNewData there even if its save had done nothing.
        WriteOldFiles();
    }
}

// One object is one run: its first replacement keeps the file as it was as the backup, and its later
// ones leave that backup alone.
TEST_F(ReplaceFileTest, LaterReplacementsKeepTheFirstOnesBackup) {
    const Bytes later = BytesOf("the data after a second change");
    test::PlatformFiles files(folder.path());
    PlatformDataFileIo run;
    EXPECT_EQ(run.ReplaceFile("KIDSDATA.TJR", kNewData, "KIDSDATA.BAK"), 0);
    EXPECT_EQ(run.ReplaceFile("KIDSDATA.TJR", later, "KIDSDATA.BAK"), 0);
    EXPECT_EQ(Current(), later);
    EXPECT_EQ(Backup(), kOldData);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.TJR"}));
}

// A backup that could not be made is asked for again by the next replacement, which keeps the file it
// replaces; from then on the backup stays.
TEST_F(ReplaceFileTest, ABackupThatFailedIsMadeByTheNextReplacement) {
    const Bytes second = BytesOf("the data after a second change");
    const Bytes third = BytesOf("the data after a third change");
    test::PlatformFiles files(folder.path(), "copy@1=EIO");
    PlatformDataFileIo run;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run.ReplaceFile("KIDSDATA.TJR", kNewData, "KIDSDATA.BAK"), 0);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Backup(), kOldBackup);
    EXPECT_EQ(run.ReplaceFile("KIDSDATA.TJR", second, "KIDSDATA.BAK"), 0);
    EXPECT_EQ(Backup(), kNewData);
    EXPECT_EQ(run.ReplaceFile("KIDSDATA.TJR", third, "KIDSDATA.BAK"), 0);
    EXPECT_EQ(Backup(), kNewData);
    EXPECT_EQ(Current(), third);
}

// A failed save keeps nothing, so the backup is still to be made by the next one.
TEST_F(ReplaceFileTest, AFailedReplacementLeavesTheBackupToTheNext) {
    test::PlatformFiles files(folder.path(), "write@1=ENOSPC");
    PlatformDataFileIo run;
    EXPECT_EQ(run.ReplaceFile("KIDSDATA.TJR", kNewData, "KIDSDATA.BAK"), 201);
    EXPECT_EQ(Backup(), kOldBackup);
    EXPECT_EQ(run.ReplaceFile("KIDSDATA.TJR", kNewData, "KIDSDATA.BAK"), 0);
    EXPECT_EQ(Backup(), kOldData);
}

// Links planted under the names of the save's files, as a hostile user might: none is written
// through, whatever it names.
TEST_F(ReplaceFileTest, APlantedLinkIsNeverWrittenThrough) {
    const Bytes victim = BytesOf("someone else's file");
    // The links below all name this file, so a write that followed one of them would change its
    // contents, which are compared at the end.
    test::WriteBytes(folder.file("VICTIM"), victim);
    const std::string copyName = ".tjr-copy-" + std::to_string(::getpid()); // earlier versions' name
    for (const std::string& name : {std::string("KIDSDATA.NEW"), std::string("KIDSDATA.OLD"), copyName})
        std::filesystem::create_symlink(folder.file("VICTIM"), folder.file(name));
    EXPECT_EQ(Replace(), 0);
    EXPECT_EQ(Current(), kNewData);
    EXPECT_EQ(Backup(), kOldData);
    EXPECT_EQ(test::ReadBytes(folder.file("VICTIM")), victim);
}

// A killed save leaves its temporary files behind, each a whole copy of the family's data: the next
// save removes them.
TEST_F(ReplaceFileTest, TemporaryFilesOfAKilledRunAreRemoved) {
    const std::string gone = "2147483646"; // the number of no running process
    test::WriteBytes(folder.file(".tjr-copy-" + gone), kOldData);
    // Both names carry the process number, and both files hold real data, so they look like what a
    // save cut short would leave.
    test::WriteBytes(folder.file(".tjr-tmp-" + gone + "-0"), kOldData);
    EXPECT_EQ(Replace(), 0);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.TJR"}));
}

// A family's file that only its owner (or group) may read stays so, and so does its backup.
TEST_F(ReplaceFileTest, TheNewFileAndTheBackupKeepTheFilesPermissions) {
    namespace fs = std::filesystem;
    // These are octal modes. On failure int(mode) prints in decimal, so 0600 shows as 384, 0640 as
    // 416 and 0644 as 420.
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0644)}) {
        fs::permissions(folder.file("KIDSDATA.TJR"), mode);
        // The old backup gets a mode that none of the cases uses. The backup's final mode must
        // therefore come from the data file it copies, not from the backup it replaces.
        fs::permissions(folder.file("KIDSDATA.BAK"), fs::perms(0666));
        EXPECT_EQ(Replace(), 0);
        EXPECT_EQ(fs::status(folder.file("KIDSDATA.TJR")).permissions(), mode) << int(mode);
        EXPECT_EQ(fs::status(folder.file("KIDSDATA.BAK")).permissions(), mode) << int(mode);
    }
}

// KIDSDATA.TJR a link the user made to the family's real file in a folder outside the drive.
class LinkedDataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(real);
        test::WriteBytes(real + "/FAMILY.TJR", kOldData);
        std::filesystem::create_symlink(real + "/FAMILY.TJR", data + "/KIDSDATA.TJR");
    }

    // Must stay declared before data and real, whose initialisers call it; members are built in
    // the order of declaration.
    test::ScratchFolder folder;
    const std::string data = folder.file("data");
    const std::string real = folder.file("real");
};

TEST_F(LinkedDataFileTest, TheRealFileIsReadAndSavedAndTheLinkStays) {
    test::PlatformFiles files(data);
    Bytes buffer(kOldData.size());
    std::size_t length = 0;
    ASSERT_EQ(PlatformDataFileIo().ReadWholeFile("KIDSDATA.TJR", buffer, length), 0);
    EXPECT_EQ(buffer, kOldData);
    EXPECT_EQ(PlatformDataFileIo().ReplaceFile("KIDSDATA.TJR", kNewData, "KIDSDATA.BAK"), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(data + "/KIDSDATA.TJR"));
    EXPECT_EQ(test::ReadBytes(real + "/FAMILY.TJR"), kNewData);
    EXPECT_EQ(test::ReadBytes(real + "/KIDSDATA.BAK"), kOldData); // the backup beside the real file
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data), {}), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(real), {}), 2);
}

// A fault list and the code expected from the save or read that runs under it.
struct FaultCase {
    const char* faults;
    int code;
};

const FaultCase kWriteFaults[] = {
    {"create=EMFILE", 4},  {"create=ENOENT", 3},   {"create=EACCES", 106}, {"write=EIO", 106},
    {"write=EACCES", 106}, {"write=ENOSPC", 201},  {"truncate=EIO", 106},  {"flush=EIO", 106},
    {"close=EIO", 106},    {"replace@1=EIO", 106},
};

// The fixture already derives from Test, so only the parameter interface is added.
class WriteFaultTest : public ReplaceFileTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(WriteFaultTest, LeavesTheOldFileAndBackupUntouched) {
    EXPECT_EQ(Replace(GetParam().faults), GetParam().code);
    EXPECT_EQ(Current(), kOldData);
    EXPECT_EQ(Backup(), kOldBackup);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.TJR"}));
}

// Makes a test name from the fault text, as punctuation is not allowed there: "replace@1=EIO"
// becomes "replace_1_EIO". Fault texts in one table must stay distinct after this change.
std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
    std::string name;
    for (const char* c = info.param.faults; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFaultTest, ::testing::ValuesIn(kWriteFaults), CaseName);

// ENOENT on opening means the file is missing and gives 2, where creating gives 3 for the same
// errno.
const FaultCase kReadFaults[] = {
    {"open=ENOENT", 2},   {"open=EMFILE", 4}, {"open=ENFILE", 4}, {"open=ENOTDIR", 3},
    {"open=EACCES", 105}, {"read=EIO", 105},  {"close=EIO", 105},
};

class ReadFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ReadFaultTest, GivesItsCode) {
    test::ScratchFolder folder;
    test::WriteBytes(folder.file("KIDSDATA.TJR"), kOldData);
    test::PlatformFiles files(folder.path(), GetParam().faults);
    Bytes buffer(100);
    std::size_t length = 0;
    EXPECT_EQ(PlatformDataFileIo().ReadWholeFile("KIDSDATA.TJR", buffer, length), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadFaultTest, ::testing::ValuesIn(kReadFaults), CaseName);

TEST(ReadWholeFile, ReadsAShorterFileIntoTheStartOfTheBuffer) {
    test::ScratchFolder folder;
    test::WriteBytes(folder.file("KIDSDATA.TJR"), kOldData);
    test::PlatformFiles files(folder.path());
    Bytes buffer(100, std::byte{0xEE});
    std::size_t length = 0;
    ASSERT_EQ(PlatformDataFileIo().ReadWholeFile("kidsdata.tjr", buffer, length), 0);
    EXPECT_EQ(length, kOldData.size());
    EXPECT_TRUE(std::equal(kOldData.begin(), kOldData.end(), buffer.begin()));
    EXPECT_EQ(buffer[kOldData.size()], std::byte{0xEE});
}

// The texts are fixed per code: 4 and 201 leave out the file name, and 3 reads the same as 106.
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
    test::ScratchFolder folder;
    test::WriteBytes(folder.file("KIDSDATA.TJR"), kOldData);
    // Sets the faults for the platform calls that ProgramDataFileIo makes below, so it must stay
    // in scope until the save is over.
    test::PlatformFiles files(folder.path(), "write@1=ENOSPC");
    DataImage image{};
    image.header.accountCount = 1;
    const DataFileOutcome outcome = WriteDataFile(ProgramDataFileIo(), image, 0);
    EXPECT_EQ(outcome.fileError, 201);
    EXPECT_EQ(outcome.caption, "Disk Error");
    EXPECT_EQ(outcome.text, "Disk is full.");
    EXPECT_EQ(test::ReadBytes(folder.file("KIDSDATA.TJR")), kOldData);
    // The failed save leaves no temporary file and makes no backup.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KIDSDATA.TJR"});
}

// A failed save leaves the image as it was, passwords plain, for what runs after it (the error box,
// the end of the session).
TEST(WriteDataFile, AFailedSaveLeavesTheImageUntouched) {
    test::ScratchFolder folder;
    test::PlatformFiles files(folder.path(), "write@1=ENOSPC");
    DataImage image{};
    image.header.accountCount = 1;
    // Both kinds of password are set, the supervisor's and an account's, because a save that
    // altered either in memory has to restore it on the failing path too.
    image.header.supervisorPassword.assign("BOSS");
    image.account(1).password.assign("KIDS");
    // Copied before the save; the comparison of the whole image also catches changes outside the
    // passwords, such as in the header.
    const DataImage before = image;
    EXPECT_FALSE(WriteDataFile(ProgramDataFileIo(), image, 1).ok());
    EXPECT_EQ(std::memcmp(&image, &before, sizeof image), 0);
}

} // namespace
} // namespace tjr
