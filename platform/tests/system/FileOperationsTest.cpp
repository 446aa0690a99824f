/*
 * Exercises replacing, removing and copying whole files through the platform's calls, then reads
 * the folders back through the host's file system. The fixture lays down an old data file and its
 * replacement; each test then starts the services itself, so that it can pass its own fault plan.
 * A fault such as "copy@2=EIO" strikes one numbered use of an operation, which makes the order and
 * number of calls in a test part of its meaning.
 */
#include "ServicesFixture.h"

#include "platform/api/Files.h"

namespace plat::sys::test {
namespace {

class FileOperationsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        WriteText(start / "KIDSDATA.TJR", "the family's data");
        WriteText(start / "KIDSDATA.NEW", "this run's data");
    }
    std::vector<std::string> names() const { return NamesIn(start); }
};

TEST_F(FileOperationsTest, ReplacePutsTheNewFileInPlaceOfTheOld) {
    startServices();
    EXPECT_EQ(ReplaceFileAtomically("KIDSDATA.NEW", "KIDSDATA.TJR"), FileError::None);
    EXPECT_EQ(ReadText(start / "KIDSDATA.TJR"), "this run's data");
    // The replacement is moved, not copied: its own name is gone.
    EXPECT_EQ(names(), std::vector<std::string>{"KIDSDATA.TJR"});
}

TEST_F(FileOperationsTest, ReplaceMatchesTheTargetWithoutRegardToCase) {
    // Both names passed below differ in case from those on disk. The target keeps its spelling on
    // disk; a plain rename on a case-sensitive host would leave a second file, KIDSDATA.TJR,
    // beside it.
    fs::rename(start / "KIDSDATA.TJR", start / "kidsdata.tjr");
    startServices();
    EXPECT_EQ(ReplaceFileAtomically("kidsdata.new", "KIDSDATA.TJR"), FileError::None);
    EXPECT_EQ(names(), std::vector<std::string>{"kidsdata.tjr"});
    EXPECT_EQ(ReadText(start / "kidsdata.tjr"), "this run's data");
}

TEST_F(FileOperationsTest, FailedReplaceKeepsTheOldFile) {
    startServices("replace@1=EIO");
    EXPECT_EQ(ReplaceFileAtomically("KIDSDATA.NEW", "KIDSDATA.TJR"), FileError::WriteFault);
    EXPECT_EQ(ReadText(start / "KIDSDATA.TJR"), "the family's data");
    EXPECT_EQ(ReadText(start / "KIDSDATA.NEW"), "this run's data");
    EXPECT_EQ(ReplaceFileAtomically("KIDSDATA.NEW", "KIDSDATA.TJR"), FileError::None); // the next use works
}

TEST_F(FileOperationsTest, ReplaceReportsAMissingReplacement) {
    startServices();
    EXPECT_EQ(ReplaceFileAtomically("NONE.NEW", "KIDSDATA.TJR"), FileError::FileNotFound);
    EXPECT_EQ(ReplaceFileAtomically("C:\\NONE\\X.NEW", "KIDSDATA.TJR"), FileError::PathNotFound);
    // The replacement exists here, so the error comes from the target's path.
    EXPECT_EQ(ReplaceFileAtomically("KIDSDATA.NEW", "..\\KIDSDATA.TJR"), FileError::PathNotFound);
    EXPECT_EQ(ReadText(start / "KIDSDATA.TJR"), "the family's data");
}

TEST_F(FileOperationsTest, RemoveDeletesAndReportsWhatIsMissing) {
    // The second removal finds no file yet still counts as a use, so the fault falls on the third.
    // A removal added before it would shift the fault.
    startServices("delete@3=EACCES");
    EXPECT_EQ(RemoveFile("kidsdata.new"), FileError::None);
    EXPECT_EQ(RemoveFile("KIDSDATA.NEW"), FileError::FileNotFound);
    EXPECT_EQ(RemoveFile("KIDSDATA.TJR"), FileError::AccessDenied);
    EXPECT_EQ(RemoveFile("C:\\NONE\\KIDSDATA.TJR"), FileError::PathNotFound);
    EXPECT_EQ(names(), std::vector<std::string>{"KIDSDATA.TJR"});
}

TEST_F(FileOperationsTest, CopyMakesAFlushedCopy) {
    startServices();
    // At 29 characters against the source's 17, the old backup would show a leftover tail if the
    // copy overwrote it without shortening it.
    WriteText(start / "KIDSDATA.BAK", "an old and much longer backup");
    EXPECT_EQ(CopyWholeFile("KIDSDATA.TJR", "kidsdata.bak"), FileError::None);
    EXPECT_EQ(ReadText(start / "KIDSDATA.BAK"), "the family's data");
    EXPECT_EQ(CopyWholeFile("KIDSDATA.TJR", "C:\\KIDSDATA.TJR"), FileError::None);
    EXPECT_EQ(ReadText(driveC() / "KIDSDATA.TJR"), "the family's data");
}

// A copy is as private as its source: a backup of a file only its owner may read is no less so.
TEST_F(FileOperationsTest, CopyKeepsThePermissionsOfItsSource) {
    startServices();
    // The first pass creates the backup and the later ones replace it, so a mode of 0600 left from
    // the pass before must widen to 0640, then to 0644.
    for (const auto mode : {fs::perms(0600), fs::perms(0640), fs::perms(0644)}) {
        fs::permissions(start / "KIDSDATA.TJR", mode);
        EXPECT_EQ(CopyWholeFile("KIDSDATA.TJR", "KIDSDATA.BAK"), FileError::None);
        EXPECT_EQ(fs::status(start / "KIDSDATA.BAK").permissions(), mode) << int(mode);
    }
}

TEST_F(FileOperationsTest, FailedCopyLeavesTheTargetAsItWas) {
    WriteText(start / "KIDSDATA.BAK", "the old backup");
    // The plan covers the first two copies; the three after them fail because of their paths.
    startServices("copy@1=ENOSPC,copy@2=EIO");
    EXPECT_EQ(CopyWholeFile("KIDSDATA.TJR", "KIDSDATA.BAK"), FileError::DiskFull);
    EXPECT_EQ(CopyWholeFile("KIDSDATA.TJR", "KIDSDATA.BAK"), FileError::WriteFault);
    EXPECT_EQ(CopyWholeFile("NONE.TJR", "KIDSDATA.BAK"), FileError::FileNotFound);
    EXPECT_EQ(CopyWholeFile("KIDSDATA.TJR", "C:\\NONE\\KIDSDATA.BAK"), FileError::PathNotFound);
    // The names differ in case but mean one file, whose contents must survive the refusal.
    EXPECT_EQ(CopyWholeFile("KIDSDATA.TJR", "kidsdata.tjr"), FileError::AccessDenied); // onto itself
    EXPECT_EQ(ReadText(start / "KIDSDATA.TJR"), "the family's data");
    EXPECT_EQ(ReadText(start / "KIDSDATA.BAK"), "the old backup");
    // An exact listing, so a partial copy left under another listed name would fail it too.
    EXPECT_EQ(names(), (std::vector<std::string>{"KIDSDATA.BAK", "KIDSDATA.NEW", "KIDSDATA.TJR"}));
}

} // namespace
} // namespace plat::sys::test
