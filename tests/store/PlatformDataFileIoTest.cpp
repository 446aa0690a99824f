#include "store/PlatformDataFileIo.h"

#include "PlatformFiles.h"
#include "TestFolder.h"
#include "store/DataFile.h"
#include "store/FileErrorText.h"

#include <cctype>
#include <cstring>
#include <gtest/gtest.h>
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
    void WriteOldFiles() {
        test::WriteBytes(folder.file("KIDSDATA.TJR"), kOldData);
        test::WriteBytes(folder.file("KIDSDATA.BAK"), kOldBackup);
    }
    // Saves with the platform's file calls failing as the fault list (as for TJR_FAULTS) says.
    int Replace(std::string_view faults = "") {
        test::PlatformFiles files(folder.path(), faults);
        return PlatformDataFileIo().ReplaceFile("KIDSDATA.TJR", kNewData, "KIDSDATA.BAK");
    }
    Bytes Current() const { return test::ReadBytes(folder.file("KIDSDATA.TJR")); }
    Bytes Backup() const { return test::ReadBytes(folder.file("KIDSDATA.BAK")); }

    test::TestFolder folder;
};

TEST_F(ReplaceFileTest, PutsTheNewDataInPlaceAndKeepsThePreviousFileAsBackup) {
    EXPECT_EQ(Replace(), 0);
    EXPECT_EQ(Current(), kNewData);
    EXPECT_EQ(Backup(), kOldData);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.TJR"}));
}

TEST_F(ReplaceFileTest, FirstSaveMakesNoBackup) {
    std::filesystem::remove(folder.file("KIDSDATA.TJR"));
    std::filesystem::remove(folder.file("KIDSDATA.BAK"));
    EXPECT_EQ(Replace(), 0);
    EXPECT_EQ(Current(), kNewData);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KIDSDATA.TJR"});
}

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
    std::filesystem::rename(folder.file("KIDSDATA.TJR"), folder.file("kidsdata.tjr"));
    EXPECT_EQ(Replace(), 0);
    EXPECT_EQ(test::ReadBytes(folder.file("kidsdata.tjr")), kNewData);
    EXPECT_EQ(Backup(), kOldData);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "kidsdata.tjr"}));
}

// Without a copy of the old file the run's data is still saved; the older backup stays.
TEST_F(ReplaceFileTest, BackupFailureDoesNotStopTheSave) {
    for (const char* faults : {"copy=EIO", "replace@2=EIO"}) {
        EXPECT_EQ(Replace(faults), 0) << faults;
        EXPECT_EQ(Current(), kNewData) << faults;
        EXPECT_EQ(Backup(), kOldBackup) << faults;
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.TJR"})) << faults;
        WriteOldFiles();
    }
}

struct FaultCase {
    const char* faults;
    int code;
};

const FaultCase kWriteFaults[] = {
    {"create=EMFILE", 4}, {"create=ENOENT", 3},  {"create=EACCES", 106},
    {"write=EIO", 201},   {"write=ENOSPC", 201}, {"truncate=EIO", 106},
    {"flush=EIO", 106},   {"close=EIO", 106},    {"replace@1=EIO", 106},
};

class WriteFaultTest : public ReplaceFileTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(WriteFaultTest, LeavesTheOldFileAndBackupUntouched) {
    EXPECT_EQ(Replace(GetParam().faults), GetParam().code);
    EXPECT_EQ(Current(), kOldData);
    EXPECT_EQ(Backup(), kOldBackup);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.TJR"}));
}

std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
    std::string name;
    for (const char* c = info.param.faults; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFaultTest, ::testing::ValuesIn(kWriteFaults), CaseName);

const FaultCase kReadFaults[] = {
    {"open=ENOENT", 2},   {"open=EMFILE", 4}, {"open=ENFILE", 4}, {"open=ENOTDIR", 3},
    {"open=EACCES", 105}, {"read=EIO", 105},  {"close=EIO", 105},
};

class ReadFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ReadFaultTest, GivesItsCode) {
    test::TestFolder folder;
    test::WriteBytes(folder.file("KIDSDATA.TJR"), kOldData);
    test::PlatformFiles files(folder.path(), GetParam().faults);
    Bytes buffer(100);
    EXPECT_EQ(PlatformDataFileIo().ReadWholeFile("KIDSDATA.TJR", buffer), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadFaultTest, ::testing::ValuesIn(kReadFaults), CaseName);

TEST(ReadWholeFile, ReadsAShorterFileIntoTheStartOfTheBuffer) {
    test::TestFolder folder;
    test::WriteBytes(folder.file("KIDSDATA.TJR"), kOldData);
    test::PlatformFiles files(folder.path());
    Bytes buffer(100, std::byte{0xEE});
    ASSERT_EQ(PlatformDataFileIo().ReadWholeFile("kidsdata.tjr", buffer), 0);
    EXPECT_TRUE(std::equal(kOldData.begin(), kOldData.end(), buffer.begin()));
    EXPECT_EQ(buffer[kOldData.size()], std::byte{0xEE});
}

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
    test::PlatformFiles files(folder.path(), "write@1=ENOSPC");
    DataImage image{};
    image.header.accountCount = 1;
    const DataFileOutcome outcome = WriteDataFile(ProgramDataFileIo(), image, 0);
    EXPECT_EQ(outcome.fileError, 201);
    EXPECT_EQ(outcome.caption, "Disk Error");
    EXPECT_EQ(outcome.text, "Disk is full.");
    EXPECT_EQ(test::ReadBytes(folder.file("KIDSDATA.TJR")), kOldData);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KIDSDATA.TJR"});
}

// A failed save leaves the image as it was, passwords plain, for what runs after it (the error box,
// the end of the session).
TEST(WriteDataFile, AFailedSaveLeavesTheImageUntouched) {
    test::TestFolder folder;
    test::PlatformFiles files(folder.path(), "write@1=ENOSPC");
    DataImage image{};
    image.header.accountCount = 1;
    image.header.supervisorPassword.assign("BOSS");
    image.account(1).password.assign("KIDS");
    const DataImage before = image;
    EXPECT_FALSE(WriteDataFile(ProgramDataFileIo(), image, 1).ok());
    EXPECT_EQ(std::memcmp(&image, &before, sizeof image), 0);
}

} // namespace
} // namespace tjr
