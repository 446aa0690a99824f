// Replacements: the target changes only when the whole new file is committed, a link at the target is
// replaced and never written through, and what a failure or a killed run leaves is removed.
#include "ServicesFixture.h"

#include "platform/api/FileReplacement.h"

#include <sys/stat.h>

namespace plat::sys::test {
namespace {

class FileReplacementTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        WriteText(start / "KIDSDATA.TJR", "family data");
        WriteText(start / "TJR.EXE", "old program");
    }
    // Replaces `target` with `text`: the error of the first step that fails.
    static FileError Replace(std::string_view target, std::string_view text, std::string_view model = {}) {
        FileReplacementOpening created = CreateReplacement(target, model);
        if (created.error != FileError::None) return created.error;
        const FileTransfer written = created.replacement.file().write(BytesOf(text));
        if (written.error != FileError::None) return written.error;
        if (written.count < text.size()) return FileError::DiskFull;
        return created.replacement.commit();
    }
    std::vector<std::string> names() const { return NamesIn(start); }
};

TEST_F(FileReplacementTest, TheTargetChangesOnlyAtTheCommit) {
    startServices();
    FileReplacementOpening created = CreateReplacement("tjr.exe");
    ASSERT_EQ(created.error, FileError::None);
    EXPECT_EQ(created.replacement.file().write(BytesOf("new program")).count, 11u);
    EXPECT_EQ(ReadText(start / "TJR.EXE"), "old program");
    EXPECT_EQ(created.replacement.commit(), FileError::None);
    EXPECT_EQ(ReadText(start / "TJR.EXE"), "new program"); // the name found without regard to case
    EXPECT_EQ(names(), (std::vector<std::string>{"KIDSDATA.TJR", "TJR.EXE"}));
}

// Links at the target, to the family's file and to nothing, are replaced as links.
TEST_F(FileReplacementTest, ALinkAtTheTargetIsReplacedNeverWrittenThrough) {
    fs::create_symlink("KIDSDATA.TJR", start / "README.TXT");
    startServices();
    EXPECT_EQ(Replace("README.TXT", "the guide"), FileError::None);
    EXPECT_FALSE(fs::is_symlink(start / "README.TXT"));
    EXPECT_EQ(ReadText(start / "README.TXT"), "the guide");
    EXPECT_EQ(ReadText(start / "KIDSDATA.TJR"), "family data");
}

TEST_F(FileReplacementTest, FailuresLeaveTheTargetAndNoTemporaryFile) {
    fs::create_symlink("KIDSDATA.TJR", start / "README.TXT");
    fs::create_directory(start / "FOLDER");
    WriteText(start / "LOCKED.TXT", "read-only");
    fs::permissions(start / "LOCKED.TXT", fs::perms(0444));
    const struct {
        const char* faults;
        const char* target;
        FileError error;
    } cases[] = {
        {"write=ENOSPC", "README.TXT", FileError::DiskFull},
        {"write=EIO", "TJR.EXE", FileError::WriteFault},
        {"flush=EIO", "TJR.EXE", FileError::WriteFault},
        {"close=EIO", "TJR.EXE", FileError::WriteFault},
        {"replace=EIO", "README.TXT", FileError::WriteFault},
        {"create=EACCES", "TJR.EXE", FileError::AccessDenied},
        {"", "LOCKED.TXT", FileError::AccessDenied},
        {"", "FOLDER", FileError::AccessDenied},
    };
    for (const auto& c : cases) {
        startServices(c.faults);
        EXPECT_EQ(Replace(c.target, "new"), c.error) << c.faults << " " << c.target;
        EXPECT_EQ(ReadText(start / "KIDSDATA.TJR"), "family data");
        EXPECT_EQ(ReadText(start / "TJR.EXE"), "old program");
        EXPECT_EQ(ReadText(start / "LOCKED.TXT"), "read-only");
        EXPECT_TRUE(fs::is_symlink(start / "README.TXT"));
        EXPECT_EQ(names(),
                  (std::vector<std::string>{"FOLDER", "KIDSDATA.TJR", "LOCKED.TXT", "README.TXT", "TJR.EXE"}))
            << c.faults << " " << c.target;
    }
}

// A replacement abandoned unfinished leaves nothing; one a killed process left is removed by the next.
TEST_F(FileReplacementTest, UnfinishedReplacementsLeaveNothing) {
    const std::string killed = ".tjr-tmp-2147483646-0123456789abcdef"; // no process has this number
    WriteText(start / killed, "half a program");
    startServices();
    {
        FileReplacementOpening created = CreateReplacement("TJR.EXE");
        ASSERT_EQ(created.error, FileError::None);
        created.replacement.file().write(BytesOf("half"));
    }
    EXPECT_EQ(ReadText(start / "TJR.EXE"), "old program");
    EXPECT_EQ(names(), (std::vector<std::string>{"KIDSDATA.TJR", "TJR.EXE"}));
}

TEST_F(FileReplacementTest, TheNewFileTakesTheModelsPermissions) {
    WriteText(start / "SOURCE.EXE", "program");
    fs::permissions(start / "SOURCE.EXE", fs::perms(0750));
    fs::permissions(start / "TJR.EXE", fs::perms(0600));
    startServices();
    EXPECT_EQ(Replace("TJR.EXE", "program", "SOURCE.EXE"), FileError::None);
    EXPECT_EQ(fs::status(start / "TJR.EXE").permissions(), fs::perms(0750));
    EXPECT_EQ(Replace("NEW.TXT", "text"), FileError::None);
    EXPECT_EQ(fs::status(start / "NEW.TXT").permissions() & fs::perms(0600), fs::perms(0600));
}

// One file whatever the name: the case of its letters, a link, a hard link; the folder it lies in.
TEST_F(FileReplacementTest, SameFileComparesByIdentity) {
    fs::create_symlink("KIDSDATA.TJR", start / "LINK.PDF");
    fs::create_hard_link(start / "KIDSDATA.TJR", start / "HARD.PDF");
    fs::create_directory(start / "SUB");
    startServices();
    EXPECT_TRUE(SameFile("KIDSDATA.TJR", "kidsdata.tjr"));
    EXPECT_TRUE(SameFile("KIDSDATA.TJR", "LINK.PDF"));
    EXPECT_TRUE(SameFile("HARD.PDF", "A:\\KIDSDATA.TJR"));
    EXPECT_TRUE(SameFile("A:\\SUB", "sub"));
    EXPECT_FALSE(SameFile("A:\\SUB", "A:"));
    EXPECT_FALSE(SameFile("KIDSDATA.TJR", "TJR.EXE"));
    EXPECT_FALSE(SameFile("KIDSDATA.TJR", "NONE.TJR"));
    EXPECT_FALSE(SameFile("NONE.TJR", "NONE.TJR"));
}

TEST_F(FileReplacementTest, AProbeOfAFolderLeavesNothing) {
    startServices("create@2=EACCES");
    EXPECT_EQ(ProbeFolderForWriting("A:\\"), FileError::None);
    EXPECT_EQ(ProbeFolderForWriting("A:\\"), FileError::AccessDenied);
    EXPECT_EQ(ProbeFolderForWriting("A:\\NONE"), FileError::PathNotFound);
    EXPECT_EQ(names(), (std::vector<std::string>{"KIDSDATA.TJR", "TJR.EXE"}));
}

} // namespace
} // namespace plat::sys::test
