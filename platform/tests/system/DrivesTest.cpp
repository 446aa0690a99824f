/*
 * Checks how drive letters map to host folders and how DOS names are resolved through that map. A
 * test lays out folders, and a profile where it needs one, before startServices, because the
 * drives are settled from them at that point; the calls then take DOS names and the results are
 * compared with the host's files. The current folder belongs to the whole process, so ChangeFolder
 * and fs::current_path see each other's changes. The DriveTable tests work on made-up paths and
 * need no services.
 */
#include "ServicesFixture.h"

#include "platform/api/Files.h"
#include "platform/api/System.h"
#include "platform/system/DriveTable.h"

namespace plat::sys::test {
namespace {

using DrivesTest = ServicesTest;

// The folder the process starts in becomes the root of A:, so a rooted name and a plain one reach
// the same file.
TEST_F(DrivesTest, StartFolderOutsideEveryDriveIsDriveA) {
    startServices();
    EXPECT_EQ(CurrentFolder(), "A:\\");
    WriteText(start / "README.TXT", "hello");
    EXPECT_EQ(ReadWholeFile("A:\\README.TXT"), "hello");
    EXPECT_EQ(ReadWholeFile("README.TXT"), "hello");
}

TEST_F(DrivesTest, DriveCDefaultsToAFolderUnderHomeWhichIsCreated) {
    startServices();
    EXPECT_TRUE(fs::is_directory(driveC()));
    ASSERT_EQ(ChangeFolder("C:\\"), FileError::None);
    // ChangeFolder moves the process itself, not just a remembered DOS path.
    EXPECT_EQ(fs::current_path(), driveC());
    EXPECT_EQ(CurrentFolder(), "C:\\");
}

TEST_F(DrivesTest, ProfileMapsLettersToHostFolders) {
    const fs::path kids = start.parent_path() / "kids";
    fs::create_directories(kids / "TJR");
    // The second entry is in lower case with blanks around the equals sign, and must still set
    // drive C:.
    writeProfile("[drives]\nD=" + kids.string() + "\nc = " + driveC().string() + "\n");
    startServices();
    EXPECT_EQ(MakeFolder("C:\\SUB"), FileError::None);
    EXPECT_TRUE(fs::is_directory(driveC() / "SUB"));
    ASSERT_EQ(ChangeFolder("d:\\tjr"), FileError::None);
    EXPECT_EQ(fs::current_path(), kids / "TJR");
    EXPECT_EQ(CurrentFolder(), "D:\\TJR"); // shown with the host's own spelling
    // E: has no entry in the profile, and an unmapped letter is reported like a missing folder.
    EXPECT_EQ(ChangeFolder("E:\\"), FileError::PathNotFound);
}

TEST_F(DrivesTest, StartFolderInsideADriveIsShownOnThatDrive) {
    fs::create_directories(driveC() / "TJR");
    // This must come before the services start: the folder found then decides whether a drive A:
    // is made at all.
    fs::current_path(driveC() / "TJR");
    startServices();
    EXPECT_EQ(CurrentFolder(), "C:\\TJR");
    EXPECT_EQ(ChangeFolder("A:\\"), FileError::PathNotFound); // no drive A: this time
}

TEST(DriveTableTest, DeepestDriveHoldsANestedFolder) {
    const DriveTable drives = DriveTable::Map({{"C", "/srv/c"}, {"D", "/srv/c/games"}}, "", "/srv/c/x");
    // Both folders contain this path. The deeper one wins, giving D: with "chess" rather than C:
    // with "games" and "chess".
    EXPECT_EQ(drives.locate("/srv/c/games/chess"), (DriveLocation{'D', {"chess"}}));
    // Folders are compared by whole names: gamesx only begins like games, so it stays on C:, and
    // /srv/cx below is likewise not inside /srv/c.
    EXPECT_EQ(drives.locate("/srv/c/gamesx"), (DriveLocation{'C', {"gamesx"}}));
    EXPECT_EQ(drives.locate("/srv/cx"), std::nullopt);
    EXPECT_EQ(drives.folderOf('A'), std::nullopt); // the start folder lies inside C:
    EXPECT_EQ(drives.folderOf('d'), "/srv/c/games");
}

TEST(DriveTableTest, IgnoresEntriesThatAreNotLettersAndAbsoluteFolders) {
    // Each entry breaks one rule: two letters, a digit, a relative folder, an empty folder. With
    // the other two arguments empty, not even A: or C: gets a folder by default.
    const DriveTable drives =
        DriveTable::Map({{"CD", "/a"}, {"1", "/b"}, {"E", "relative"}, {"F", ""}}, "", "");
    // The string_view leaves out the literal's closing zero, which a loop over the bare array
    // would also visit as a letter.
    for (char letter : std::string_view("ABCDEF1"))
        EXPECT_EQ(drives.folderOf(letter), std::nullopt) << letter;
}

// Escapes and names DOS cannot hold never reach the host, whichever call carries them.
TEST_F(DrivesTest, EscapingPathsAreRefusedAsPathNotFound) {
    startServices();
    fs::create_directories(driveC() / "a" / "b");
    // The files really exist, so a name resolved by dropping the odd part, such as C:\a\.\b\x,
    // would find one and the test would notice.
    WriteText(driveC() / "a" / "b" / "x", "secret");
    WriteText(home / "x", "outside");
    const char* names[] = {"C:\\..\\x",   "C:\\a\\.\\b\\x", "C:\\a\\\\b\\x", "C:\\a:b", "C:\\a\\b\\x*",
                           "C:\\a\\b\\?", "C:\\a\\<b",      "C:\\a\\b>x",    "C:\\a|b", "..\\home\\x"};
    for (const char* name : names) {
        EXPECT_EQ(OpenForReading(name).error, FileError::PathNotFound) << name;
        EXPECT_EQ(CreateForWriting(name).error, FileError::PathNotFound) << name;
        EXPECT_EQ(ChangeFolder(name), FileError::PathNotFound) << name;
        EXPECT_EQ(RemoveFile(name), FileError::PathNotFound) << name;
    }
    // The loop also tried to create and to remove, so unchanged text shows that neither call got
    // through to the file outside.
    EXPECT_EQ(ReadText(home / "x"), "outside");
    EXPECT_EQ(CurrentFolder(), "A:\\");
}

TEST_F(DrivesTest, NamesMatchWithoutRegardToCase) {
    startServices();
    fs::create_directories(driveC() / "Tjr");
    WriteText(driveC() / "Tjr" / "kidsdata.tjr", "family");
    EXPECT_EQ(ReadWholeFile("C:\\TJR\\KIDSDATA.TJR"), "family");
    // Writing under yet another spelling must land in the existing file, whose name on disk stays
    // as it was.
    ASSERT_EQ(WriteWholeFile("c:\\tJr\\KidsData.Tjr", "changed"), FileError::None);
    EXPECT_EQ(ReadText(driveC() / "Tjr" / "kidsdata.tjr"), "changed");
    ASSERT_EQ(ChangeFolder("C:\\TJR"), FileError::None);
    EXPECT_EQ(ReadWholeFile("KIDSDATA.TJR"), "changed");
    // A new file takes the name as written; no second file appears for another spelling.
    ASSERT_EQ(WriteWholeFile("README.TXT", "r"), FileError::None);
    ASSERT_EQ(WriteWholeFile("readme.txt", "R"), FileError::None);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(driveC() / "Tjr"))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared;
    // capitals come before small letters.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"README.TXT", "kidsdata.tjr"}));
}

TEST_F(DrivesTest, RelativeNamesAndRootedNamesFollowTheCurrentFolder) {
    startServices();
    ASSERT_EQ(MakeFolder("C:\\TJR"), FileError::None);
    ASSERT_EQ(ChangeFolder("C:\\TJR"), FileError::None);
    ASSERT_EQ(WriteWholeFile("HERE.TXT", "1"), FileError::None);
    ASSERT_EQ(WriteWholeFile("\\TOP.TXT", "2"), FileError::None);
    ASSERT_EQ(WriteWholeFile("C:NEXT.TXT", "3"), FileError::None); // the current folder of C:
    ASSERT_EQ(WriteWholeFile("A:ROOT.TXT", "4"), FileError::None); // another drive: its root
    EXPECT_EQ(ReadText(driveC() / "TJR" / "HERE.TXT"), "1");
    EXPECT_EQ(ReadText(driveC() / "TOP.TXT"), "2");
    EXPECT_EQ(ReadText(driveC() / "TJR" / "NEXT.TXT"), "3");
    EXPECT_EQ(ReadText(start / "ROOT.TXT"), "4");
}

// Should the host move the process outside every drive, plain names still follow the current folder.
TEST_F(DrivesTest, OutsideEveryDriveOnlyPlainNamesWork) {
    startServices();
    fs::current_path(home);
    EXPECT_EQ(CurrentFolder(), "");
    // Case is still ignored here: win.ini finds WIN.INI in the folder the process was moved to.
    EXPECT_EQ(ReadWholeFile("win.ini"), ReadText(home / "WIN.INI"));
    // A rooted name needs the drive of the current folder, and there is none.
    EXPECT_EQ(OpenForReading("\\WIN.INI").error, FileError::PathNotFound);
}

TEST_F(DrivesTest, MakeFolderCreatesOneLevelOnly) {
    startServices();
    EXPECT_EQ(MakeFolder("C:\\NEW\\DIR"), FileError::PathNotFound);
    // The refused call must not leave the first level behind.
    EXPECT_FALSE(fs::exists(driveC() / "NEW"));
    EXPECT_EQ(MakeFolder("C:\\NEW"), FileError::None);
    EXPECT_EQ(MakeFolder("C:\\new"), FileError::AccessDenied); // it exists
    EXPECT_EQ(MakeFolder("C:\\NEW\\DIR"), FileError::None);
    EXPECT_EQ(ChangeFolder("C:\\NEW\\NONE"), FileError::PathNotFound);
    EXPECT_EQ(ChangeFolder("C:\\NEW\\DIR"), FileError::None);
    EXPECT_EQ(CurrentFolder(), "C:\\NEW\\DIR");
}

TEST_F(DrivesTest, FolderCallsHonourTheirFaults) {
    // The chdir fault hits every use, the mkdir fault only the first, so the same MakeFolder call
    // succeeds when repeated.
    startServices("chdir=EIO,mkdir@1=ENOSPC");
    EXPECT_EQ(MakeFolder("C:\\TJR"), FileError::DiskFull);
    EXPECT_FALSE(fs::exists(driveC() / "TJR"));
    EXPECT_EQ(MakeFolder("C:\\TJR"), FileError::None);
    EXPECT_EQ(ChangeFolder("C:\\TJR"), FileError::ReadFault);
    // After a failed change the current folder is still the one before it.
    EXPECT_EQ(CurrentFolder(), "A:\\");
}

TEST_F(DrivesTest, FreeSpaceComesFromTheHostUnlessTheFaultsGiveAFigure) {
    startServices();
    const FreeSpace real = FreeBytesOnDrive('c');
    EXPECT_EQ(real.error, FileError::None);
    // The true figure depends on the machine, so only its being above zero can be checked.
    EXPECT_GT(real.bytes, 0u);
    EXPECT_EQ(FreeBytesOnDrive('Q').error, FileError::InvalidDrive);

    // Starting the services again replaces the fault plan within the same test.
    startServices("freespace=499999");
    const FreeSpace given = FreeBytesOnDrive('C');
    EXPECT_EQ(given.error, FileError::None);
    EXPECT_EQ(given.bytes, 499999u);
    // The planned figure does not stand in for a drive: an unmapped letter is refused all the
    // same.
    EXPECT_EQ(FreeBytesOnDrive('Q').error, FileError::InvalidDrive);
}

TEST_F(DrivesTest, CurrentFolderComesInTheOemSet) {
    // Three encodings meet here: é is C3 A9 in the host's name, E9 in the name passed to
    // ChangeFolder and 82 in what CurrentFolder returns. Hence the text from CurrentFolder has to
    // go through OemToWindows before it matches the Windows-1252 form.
    fs::create_directories(driveC() / "Caf\xC3\xA9"); // "Café" in the host's UTF-8
    startServices();
    ASSERT_EQ(ChangeFolder("C:\\CAF\xC9"), FileError::PathNotFound); // É is not é: only A..Z fold
    ASSERT_EQ(ChangeFolder("C:\\CAF\xE9"), FileError::None);         // Windows-1252 é
    EXPECT_EQ(CurrentFolder(), "C:\\Caf\x82");                       // OEM é
    EXPECT_EQ(OemToWindows(CurrentFolder()), "C:\\Caf\xE9");
}

} // namespace
} // namespace plat::sys::test
