/*
 * Loads and saves KIDSDATA.TJR in a scratch folder and compares the bytes on disk with the image
 * in memory. The fixture writes and reads the raw file directly, while its load and save go
 * through ReadDataFile and WriteDataFile and share one image and one date format, so a save after
 * a load writes what the load left. Passwords are scrambled in the file and plain in memory, and
 * some fields are reset at every successful load. WithResetFields works out the image expected
 * after those resets, and RandomImage supplies varied valid input for the same comparison. A file
 * is a 74-byte header followed by 5115 bytes for each used account.
 */
#include "store/DataFile.h"

#include "FileBytes.h"
#include "PlatformFiles.h"
#include "SampleData.h"
#include "store/PasswordScrambling.h"
#include "store/PlatformDataFileIo.h"
#include "values/DateText.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace tjr {
namespace {

using test::Bytes;
using test::FileBytes;
using test::SampleFileImage;

// What a load makes of a stored image: the fields that are not kept from run to run cleared or set,
// in the header and in every used account and entry, and nothing else.
DataImage WithResetFields(DataImage image) {
    // The image was passed by value, so the caller's stored image keeps its original bytes.
    DataFileHeader& header = image.header;
    header.loadMark = 1;
    header.windowLeft = 0;
    header.windowTop = 0;
    header.reserved12 = 0;
    header.reserved13 = 0;
    // The whole field is cleared before the new path goes in, because the comparison is byte for
    // byte: a 17-character path would otherwise leave 7 old characters behind the 10 of
    // "C:\WINDOWS".
    std::memset(&header.calculatorPath, 0, sizeof header.calculatorPath);
    header.calculatorPath.length = 10;
    std::memcpy(header.calculatorPath.text, "C:\\WINDOWS", 10);
    // reserved49 and reserved73 are not touched here, since a load keeps them.
    std::memset(header.reserved53, 0, sizeof header.reserved53);
    // Slots count from 1, and the loops stop at the counts in use; bytes in unused slots must come
    // through unchanged.
    for (int i = 1; i <= header.accountCount; ++i) {
        AccountRecord& account = image.account(i);
        std::memset(account.reserved1, 0, sizeof account.reserved1);
        std::memset(account.reserved2, 0, sizeof account.reserved2);
        for (int n = 1; n <= account.memorizedCount; ++n) {
            std::memset(account.memorizedEntry(n).reserved, 0, 4);
        }
        for (int n = 1; n <= account.goalCount; ++n) {
            std::memset(account.goal(n).reserved1, 0, 3);
            std::memset(account.goal(n).reserved2, 0, 6);
        }
        for (int n = 1; n <= account.entryCount; ++n)
            std::memset(account.entry(n).reserved, 0, 4);
    }
    return image;
}

// Each test gets its own folder, image and date format, and starts with no data file until it
// calls Store.
class DataFileTest : public ::testing::Test {
protected:
    void Store(std::span<const std::byte> bytes) { test::WriteBytes(folder.file("KIDSDATA.TJR"), bytes); }
    Bytes Stored() const { return test::ReadBytes(folder.file("KIDSDATA.TJR")); }
    DataFileOutcome Load() { return ReadDataFile(files, image, dateFormat); }
    DataFileOutcome Save() { return WriteDataFile(files, image, dateFormat); }

    // Declared before platform, which takes its path: members are built in this order and
    // destroyed in reverse, so the folder outlives platform.
    test::ScratchFolder folder;
    test::PlatformFiles platform{folder.path()};
    PlatformDataFileIo files;
    // Load fills image and dateFormat and Save writes from them, so tests change these two between
    // the calls.
    DataImage image{};
    std::uint8_t dateFormat = 0;
};

TEST_F(DataFileTest, MissingFileIsAFileError) {
    const DataFileOutcome outcome = Load();
    EXPECT_EQ(outcome.fileError, 2);
    EXPECT_EQ(outcome.caption, "Disk Error");
    EXPECT_EQ(outcome.text, "Cannot find file KIDSDATA.TJR.");
}

// The current folder removed under the program's feet: the path is not found.
TEST_F(DataFileTest, MissingFolderIsPathNotFound) {
    std::filesystem::create_directory(folder.file("gone"));
    // The folder must still exist when this object is made and be gone before the load, so these
    // three steps can't change places.
    test::PlatformFiles inside(folder.file("gone"));
    std::filesystem::remove(folder.file("gone"));
    const DataFileOutcome outcome = Load();
    EXPECT_EQ(outcome.fileError, 3);
    EXPECT_EQ(outcome.text, "Disk error while writing file KIDSDATA.TJR.");
}

TEST_F(DataFileTest, EmptyFileLoadsWithNoAccounts) {
    // A file of no bytes is not treated as cut short: it loads as an image with no accounts, while
    // a file of 2 bytes is refused with code 05.
    Store({});
    std::memset(&image, 0xAB, sizeof image); // the load starts from a zeroed image
    ASSERT_TRUE(Load().ok());
    EXPECT_EQ(image.header.accountCount, 0);
    EXPECT_EQ(image.header.loadMark, 1);
    EXPECT_EQ(image.header.calculatorPath.view(), "C:\\WINDOWS");
    // Checks all slots, not just used ones, so no 0xAB byte from the fill above may remain.
    for (int i = 1; i <= kMaxAccounts; ++i) {
        const auto bytes = std::as_bytes(std::span(&image.account(i), 1));
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::byte b) { return b == std::byte{0}; }));
    }
}

// The file is far shorter than seven accounts: the count's own check comes first.
TEST_F(DataFileTest, SevenAccountsInByte2FailWithCode03) {
    // Just the header, with the account count at byte 2. Seven is one above the limit, and code 3
    // must win over the code 5 that the missing accounts would give.
    Bytes bytes(74, std::byte{0});
    bytes[2] = std::byte{7};
    Store(bytes);
    const DataFileOutcome outcome = Load();
    EXPECT_EQ(outcome.dataError, 3);
    EXPECT_EQ(outcome.caption, "Error");
}

// A file cut short of the accounts its header counts is refused with its own code, whether the cut
// falls in the header, inside an account or at the end of one, and is left as it was; the file error
// code stays clear.
TEST_F(DataFileTest, TruncatedFileIsRefusedWithCode05) {
    const DataImage stored = SampleFileImage(3);
    // With 74 header bytes and 5115 per account these are: 2, which ends before the count byte at
    // offset 2; 73, one short of the header; 10344, 40 bytes into the third account; and 15418,
    // one short of the full 15419.
    for (const std::size_t length :
         {std::size_t{2}, std::size_t{73}, DataFileSize(2) + 40, DataFileSize(3) - 1}) {
        const Bytes cut(FileBytes(stored).begin(), FileBytes(stored).begin() + std::ptrdiff_t(length));
        Store(cut);
        const DataFileOutcome outcome = Load();
        EXPECT_EQ(outcome.dataError, 5) << length << " bytes";
        EXPECT_EQ(outcome.fileError, 0);
        EXPECT_EQ(outcome.text,
                  "Data error in file KIDSDATA.TJR.  Recover KIDSDATA.TJR from your backup copy.    (E05)");
        EXPECT_EQ(Stored(), cut);
    }
    // The uncut file loads, so the refusals above came from the cuts and not from the sample.
    Store(FileBytes(stored));
    EXPECT_TRUE(Load().ok());
}

// Extra bytes after the last account are read into unused slots and dropped by the next save; a file
// longer than the whole image is read only up to the image's size.
TEST_F(DataFileTest, LongerFileLoadsAndSaveWritesOnlyTheUsedAccounts) {
    // Longer than the header and six full accounts, 74 + 6 * 5115 = 30764 bytes, so the read has
    // to stop before the end of the file.
    Bytes bytes(40000, std::byte{0x5A});
    const DataImage stored = SampleFileImage(1);
    std::memcpy(bytes.data(), &stored, DataFileSize(1));
    Store(bytes);
    ASSERT_TRUE(Load().ok());
    // In a used account this value would be refused with code 12; here it shows that the extra
    // bytes were read but not checked.
    EXPECT_EQ(image.account(2).childMayUpdate, 0x5A);
    ASSERT_TRUE(Save().ok());
    // One account is in use, so 40000 bytes shrink to 5189.
    EXPECT_EQ(Stored().size(), 74u + 5115u);
}

TEST_F(DataFileTest, SaveWritesTheHeaderAndOneBlockPerAccount) {
    for (int accounts = 0; accounts <= kMaxAccounts; ++accounts) {
        image = SampleFileImage(accounts);
        // The sample holds its passwords as a file does, while Save expects them plain and
        // scrambles them itself.
        UnscramblePasswords(image);
        ASSERT_TRUE(Save().ok());
        EXPECT_EQ(Stored().size(), 74u + static_cast<std::size_t>(accounts) * 5115u)
            << accounts << " accounts";
    }
}

TEST_F(DataFileTest, PasswordsArePlainInMemoryAndRoundTrip) {
    DataImage stored = SampleFileImage(3);
    // Made plain first so the new passwords can be set as text, then scrambled again to form the
    // file's bytes.
    UnscramblePasswords(stored);
    stored.account(2).password.assign("KIDS");
    // Values near both ends of the byte range, where adding or subtracting a key byte can wrap,
    // and a trailing space that must not be trimmed.
    stored.account(3).password.assign("\xFF\x01Z ");
    ScramblePasswords(stored);
    const Bytes fileBytes(FileBytes(stored).begin(), FileBytes(stored).end());
    Store(fileBytes);

    ASSERT_TRUE(Load().ok());
    EXPECT_EQ(image.header.supervisorPassword.view(), "BOSS");
    EXPECT_EQ(image.account(1).password.view(), "    ");
    EXPECT_EQ(image.account(2).password.view(), "KIDS");
    EXPECT_EQ(image.account(3).password.view(), "\xFF\x01Z ");
    // The load set both positions to 0; they have to be filled in again or the saved bytes would
    // differ from the stored ones.
    image.header.windowLeft = 5; // as start-up places the main window
    image.header.windowTop = 5;
    ASSERT_TRUE(Save().ok());
    EXPECT_EQ(Stored(), fileBytes);
    EXPECT_EQ(image.account(2).password.view(), "KIDS") << "the save scrambled the image itself";
}

TEST(PasswordScrambling, StoresPlainMinusKeyAndLeavesLengthsAndUnusedAccounts) {
    DataImage image{};
    image.header.accountCount = 1;
    image.header.supervisorPassword.assign("ABCD");
    image.account(1).password.assign("    ");
    image.account(2).password.assign("WXYZ"); // not in use
    ScramblePasswords(image);
    for (std::size_t k = 0; k < 4; ++k) {
        // The cast keeps the low 8 bits, so a difference below zero wraps: -1 is stored as 255.
        // Unscrambling can therefore recover every byte.
        EXPECT_EQ(static_cast<std::uint8_t>(image.header.supervisorPassword.text[k]),
                  static_cast<std::uint8_t>('A' + k - kPasswordScramblingKey[k]));
        EXPECT_EQ(static_cast<std::uint8_t>(image.account(1).password.text[k]),
                  static_cast<std::uint8_t>(' ' - kPasswordScramblingKey[k]));
    }
    EXPECT_EQ(image.header.supervisorPassword.length, 4);
    EXPECT_EQ(image.account(1).password.length, 4);
    // Account 2 lies beyond the account count of 1, so it stays plain even though it holds a
    // password.
    EXPECT_EQ(image.account(2).password.view(), "WXYZ");
    UnscramblePasswords(image);
    EXPECT_EQ(image.header.supervisorPassword.view(), "ABCD");
    EXPECT_EQ(image.account(1).password.view(), "    ");
}

TEST_F(DataFileTest, DateFormatIsTakenAtLoadAndPutBackAtSave) {
    DataImage stored = SampleFileImage(1);
    stored.header.dateFormat = 2;
    Store(FileBytes(stored));
    ASSERT_TRUE(Load().ok());
    EXPECT_EQ(dateFormat, 2);
    EXPECT_EQ(FormatDate(1, 5, 95, dateFormat), " 5 Jan 95"); // 2 reads as Day-Month-Year
    // The header still came from a file with format 2. Byte 1 of the saved file must be 0, which
    // proves that Save takes the format from this variable.
    dateFormat = 0;
    ASSERT_TRUE(Save().ok());
    EXPECT_EQ(Stored()[1], std::byte{0});
}

// After a load, start-up's window position and a save: the reset fields read as a fresh run leaves
// them, everything else as it was.
TEST_F(DataFileTest, LoadAndSaveResetTheFieldsThatAreNotKept) {
    // The fields a load resets get values that differ from the reset ones, so a forgotten reset
    // shows up in the final comparison.
    DataImage stored = SampleFileImage(2);
    stored.header.loadMark = 0;
    stored.header.windowLeft = 300;
    stored.header.windowTop = -7;
    stored.header.reserved12 = 12;
    stored.header.reserved13 = 13;
    stored.header.calculatorPath.assign("D:\\CALC\\ELSEWHERE");
    // This field and reserved73 are marked for the opposite reason: they must survive the load and
    // the save.
    std::memset(stored.header.reserved49, 0x49, 4);
    std::memset(stored.header.reserved53, 0x53, 20);
    stored.header.reserved73 = 0x73;
    for (int i = 1; i <= 2; ++i) {
        AccountRecord& account = stored.account(i);
        std::memset(account.reserved1, 0x30, 4);
        std::memset(account.reserved2, 0x46, 69);
        std::memset(account.memorizedEntry(1).reserved, 0x35, 4);
        std::memset(account.goal(1).reserved1, 0x26, 3);
        std::memset(account.goal(1).reserved2, 0x36, 6);
        std::memset(account.entry(1).reserved, 0x34, 4);
        std::memset(account.entry(2).reserved, 0x34, 4);
        std::memset(account.entry(3).reserved, 0x77, 4); // an unused slot is kept
    }
    Store(FileBytes(stored));

    ASSERT_TRUE(Load().ok());
    EXPECT_EQ(image.header.windowLeft, 0);
    EXPECT_EQ(image.header.windowTop, 0);
    image.header.windowLeft = 5; // as start-up places the main window
    image.header.windowTop = 5;
    ASSERT_TRUE(Save().ok());

    // Built from the stored image and not from the loaded one, so a mistake in the load can't hide
    // in the expected bytes.
    DataImage expected = WithResetFields(stored);
    expected.header.windowLeft = 5;
    expected.header.windowTop = 5;
    const Bytes saved = Stored();
    ASSERT_EQ(saved.size(), DataFileSize(2));
    EXPECT_EQ(saved[0], std::byte{1});
    // Bytes 3 to 6 hold the left and top positions as 16-bit values, low byte first, so 5 and 5
    // appear as 5, 0, 5, 0.
    EXPECT_EQ((Bytes(saved.begin() + 3, saved.begin() + 7)),
              (Bytes{std::byte{5}, std::byte{0}, std::byte{5}, std::byte{0}}));
    // Compares just the 10304 bytes a two-account file holds; the rest of the image is never
    // written.
    EXPECT_EQ(std::memcmp(saved.data(), &expected, saved.size()), 0);
}

// Random valid images: a load and a save give back the same bytes but for the fields every load
// resets, which a second round then leaves alone.
class RandomImage {
public:
    // The seed fixes the sequence of draws, so the seed shown with a failure is enough to build
    // the same image again.
    explicit RandomImage(unsigned seed) : random_(seed) {}

    DataImage Make() {
        DataImage image;
        // Random bytes go everywhere first and the checked fields are then overwritten. Reserved
        // bytes, passwords, description text and unused slots stay random, which would reveal a
        // load or save that alters them. Filling last would destroy the valid values.
        Fill(std::as_writable_bytes(std::span(&image, 1)));
        image.header.accountCount = static_cast<std::uint8_t>(Between(0, kMaxAccounts));
        for (int i = 1; i <= image.header.accountCount; ++i)
            MakeValid(image.account(i));
        return image;
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    void Fill(std::span<std::byte> bytes) {
        for (std::byte& b : bytes)
            b = static_cast<std::byte>(Between(0, 255));
    }
    // Zero is drawn for the year, month and day as well, since the check accepts it in each.
    ShortDate Date() {
        const auto year = static_cast<std::uint8_t>(Between(0, 99));
        const auto month = static_cast<std::uint8_t>(Between(0, 12));
        // The day is drawn last because its limit needs the month and year: for month 2 of year 95
        // it is 0 to 28.
        return {year, month, static_cast<std::uint8_t>(Between(0, DaysInMonthOf(month, year)))};
    }
    static int DaysInMonthOf(int month, int year) {
        if (month == 2) return year % 4 == 0 ? 29 : 28;
        // Month 0 falls through to 31, matching the check's limit for a date without a month.
        return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
    }
    Amount EntryAmount() { return Between(0, kMaxAmount); }
    std::uint8_t Kind() { return static_cast<std::uint8_t>(Between(1, 2)); }
    std::uint8_t DescriptionLength() { return static_cast<std::uint8_t>(Between(0, kDescriptionLength)); }

    // Brings the fields the check looks at into range. The counts must be set before the loops,
    // which would otherwise run to leftover random counts and past the last slot.
    void MakeValid(AccountRecord& account) {
        account.childMayUpdate = static_cast<std::uint8_t>(Between(0, 1));
        // The opening balance may be negative; entry and goal amounts may not.
        account.openingBalance = Between(-kMaxAmount, kMaxAmount);
        account.memorizedCount = static_cast<std::uint8_t>(Between(0, kMaxMemorized));
        account.goalCount = static_cast<std::uint8_t>(Between(0, kMaxGoals));
        account.entryCount = static_cast<std::uint16_t>(Between(0, kMaxEntries));
        for (int n = 1; n <= account.memorizedCount; ++n) {
            MemorizedEntry& entry = account.memorizedEntry(n);
            entry.kind = Kind();
            entry.description.length = DescriptionLength();
            entry.amount = EntryAmount();
            entry.nextDate = Date();
            // 8 is the highest frequency accepted; 9 gives code 44.
            entry.frequency = static_cast<std::uint8_t>(Between(0, 8));
        }
        for (int n = 1; n <= account.goalCount; ++n) {
            GoalEntry& goal = account.goal(n);
            goal.description.length = DescriptionLength();
            goal.date = Date();
            goal.amount = EntryAmount();
        }
        for (int n = 1; n <= account.entryCount; ++n) {
            RegisterEntry& entry = account.entry(n);
            entry.kind = Kind();
            entry.date = Date();
            entry.description.length = DescriptionLength();
            entry.amount = EntryAmount();
        }
    }

    // Every draw advances this generator, so adding or reordering draws changes the image a seed
    // produces.
    std::mt19937 random_;
};

TEST_F(DataFileTest, RandomValidImagesRoundTripApartFromTheResetFields) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const DataImage stored = RandomImage(seed).Make(); // its passwords are random bytes
        Store(FileBytes(stored));
        ASSERT_TRUE(Load().ok());
        // The stored format is a random byte, so this also shows that the load passes it on
        // unchanged and accepts any value.
        EXPECT_EQ(dateFormat, stored.header.dateFormat);
        ASSERT_TRUE(Save().ok());
        const Bytes first = Stored();
        ASSERT_EQ(first.size(), DataFileSize(stored.header.accountCount));

        const DataImage expected = WithResetFields(stored);
        // The window position stays 0 here, because nothing sets it between the load and the save.
        EXPECT_EQ(std::memcmp(first.data(), &expected, first.size()), 0);

        // The first save already holds the reset values, so a second round has nothing left to
        // change and must give identical bytes.
        ASSERT_TRUE(Load().ok());
        ASSERT_TRUE(Save().ok());
        EXPECT_EQ(Stored(), first);
    }
}

} // namespace
} // namespace tjr
