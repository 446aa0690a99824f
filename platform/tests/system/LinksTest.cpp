// Host symbolic links and the drives' bounds: no path leads out of its drive's folder, except the
// program's data file, whose last part may be a link to the family's real file elsewhere.
#include "ServicesFixture.h"

#include "platform/api/Files.h"

namespace plat::sys::test {
namespace {

class LinksTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        outside = start.parent_path() / "outside";
        fs::create_directories(outside);
        WriteText(outside / "SECRET.TXT", "not on any drive");
        startServices();
        fs::create_directories(driveC() / "INSIDE");
        WriteText(driveC() / "INSIDE" / "NOTE.TXT", "on drive C");
        fs::create_directory_symlink(outside, driveC() / "OUT");
        fs::create_directory_symlink(driveC() / "INSIDE", driveC() / "IN");
        fs::create_symlink(outside / "SECRET.TXT", driveC() / "SECRET.TXT");
        fs::create_symlink(outside / "MISSING.TXT", driveC() / "DANGLING.TXT");
    }

    fs::path outside;
};

TEST_F(LinksTest, APathThatALinkLeadsOutOfItsDriveIsNotFound) {
    const struct {
        const char* name;
        FileError read;
    } cases[] = {
        {"C:\\OUT\\SECRET.TXT", FileError::PathNotFound}, // a folder link out of the drive
        {"C:\\SECRET.TXT", FileError::PathNotFound},      // a file link out of it
        {"C:\\DANGLING.TXT", FileError::PathNotFound},    // creating would make the file outside
        {"C:\\IN\\NOTE.TXT", FileError::None},            // a link that stays on the drive is fine
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpenForReading(c.name).error, c.read) << c.name;
        EXPECT_EQ(WriteWholeFile(c.name, "overwritten") == FileError::None, c.read == FileError::None)
            << c.name;
    }
    EXPECT_EQ(WriteWholeFile("C:\\OUT\\NEW.TXT", "x"), FileError::PathNotFound);
    EXPECT_EQ(ChangeFolder("C:\\OUT"), FileError::PathNotFound);
    EXPECT_EQ(MakeFolder("C:\\OUT\\SUB"), FileError::PathNotFound);
    EXPECT_EQ(CopyWholeFile("C:\\IN\\NOTE.TXT", "C:\\OUT\\COPY.TXT"), FileError::PathNotFound);
    EXPECT_EQ(ReadText(outside / "SECRET.TXT"), "not on any drive");
    EXPECT_FALSE(fs::exists(outside / "MISSING.TXT"));
    EXPECT_FALSE(fs::exists(outside / "NEW.TXT"));
    EXPECT_FALSE(fs::exists(outside / "SUB"));
    EXPECT_FALSE(fs::exists(outside / "COPY.TXT"));
}

TEST_F(LinksTest, TheDataFileAloneFollowsALinkInItsLastPart) {
    FileOpening opened = OpenDataFileForReading("C:\\SECRET.TXT");
    ASSERT_EQ(opened.error, FileError::None);
    EXPECT_EQ(OpenDataFileForReading("C:\\OUT\\SECRET.TXT").error, FileError::PathNotFound);
    EXPECT_EQ(OpenDataFileForReading("C:\\DANGLING.TXT").error, FileError::PathNotFound);
}

} // namespace
} // namespace plat::sys::test
