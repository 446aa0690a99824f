/*
 * Runs a table of damaged two-account images through the data check, each case twice: straight
 * through CheckDataImage, and from a file through ReadDataFile. A case holds a function that
 * changes a valid sample image and the code the check must then give, with 0 for an image that
 * stays acceptable. Both tests build their own sample before applying the damage, so cases can't
 * affect one another. The file version also checks the message shown and that the file and its
 * folder are unchanged. A last test pins the wording for a one-digit and a two-digit code.
 */
#include "store/DataFileCheck.h"

#include "FileBytes.h"
#include "PlatformFiles.h"
#include "SampleData.h"
#include "store/DataFile.h"
#include "store/PlatformDataFileIo.h"

#include <functional>
#include <gtest/gtest.h>

namespace tjr {
namespace {

using test::SampleFileImage;

// The name becomes the suffix of the generated test's name, so it must be unique in the table and
// hold only letters, digits and underscores.
struct DataErrorCase {
    const char* name;
    std::function<void(DataImage&)> damage;
    int code; // 0: the image still loads
};

// Accounts count from 1, so this is the last used account of the sample; account 3 is already an
// unused slot.
AccountRecord& Second(DataImage& image) {
    return image.account(2);
}

// Each case damages one field of a valid two-account image; most damage the second account, so the
// checks must walk past the first one.
const DataErrorCase kDataErrorCases[] = {
    {"AccountCount7", [](DataImage& d) { d.header.accountCount = 7; }, 3},
    {"AccountCount6", [](DataImage& d) { d.header.accountCount = 6; }, 0},
    {"ChildMayUpdate2", [](DataImage& d) { Second(d).childMayUpdate = 2; }, 12},
    {"ChildMayUpdate0", [](DataImage& d) { Second(d).childMayUpdate = 0; }, 0},
    {"HideBalance2", [](DataImage& d) { Second(d).hideBalance = 2; }, 0},
    {"OpeningMinus9999999", [](DataImage& d) { Second(d).openingBalance = -9'999'999; }, 0},
    {"OpeningMinus10000000", [](DataImage& d) { Second(d).openingBalance = -10'000'000; }, 15},
    {"OpeningPlus10000000", [](DataImage& d) { Second(d).openingBalance = 10'000'000; }, 15},
    {"OpeningLowest", [](DataImage& d) { Second(d).openingBalance = INT32_MIN; }, 15},
    {"CurrentBalanceNotChecked", [](DataImage& d) { Second(d).currentBalance = INT32_MIN; }, 0},
    {"MemorizedCount21", [](DataImage& d) { Second(d).memorizedCount = 21; }, 17},
    {"GoalCount11", [](DataImage& d) { Second(d).goalCount = 11; }, 18},
    {"EntryCount101", [](DataImage& d) { Second(d).entryCount = 101; }, 19},
    {"MemorizedKind0", [](DataImage& d) { Second(d).memorizedEntry(1).kind = 0; }, 32},
    {"MemorizedKind3", [](DataImage& d) { Second(d).memorizedEntry(1).kind = 3; }, 32},
    {"MemorizedDescription26", [](DataImage& d) { Second(d).memorizedEntry(1).description.length = 26; }, 34},
    {"MemorizedAmountNegative", [](DataImage& d) { Second(d).memorizedEntry(1).amount = -1; }, 36},
    {"MemorizedAmount10000000", [](DataImage& d) { Second(d).memorizedEntry(1).amount = 10'000'000; }, 36},
    {"MemorizedAmount9999999", [](DataImage& d) { Second(d).memorizedEntry(1).amount = 9'999'999; }, 0},
    {"MemorizedYear100",
     [](DataImage& d) {
         // Dates are written year, month, day. The year is one above 99, the highest accepted, and
         // the month and day are valid, so 38 can come from the year alone.
         Second(d).memorizedEntry(1).nextDate = {100, 1, 1};
     },
     38},
    {"MemorizedMonth13",
     [](DataImage& d) {
         // The month runs from 0 to 12, so 13 is the first value refused.
         Second(d).memorizedEntry(1).nextDate = {96, 13, 1};
     },
     40},
    {"MemorizedApril31",
     [](DataImage& d) {
         // April has 30 days, which shows that the day limit depends on the month and is not a
         // flat 31.
         Second(d).memorizedEntry(1).nextDate = {96, 4, 31};
     },
     42},
    {"MemorizedNoDate",
     [](DataImage& d) {
         // An all-zero date passes, so a memorized entry may have no next date.
         Second(d).memorizedEntry(1).nextDate = {0, 0, 0};
     },
     0},
    {"MemorizedFrequency9", [](DataImage& d) { Second(d).memorizedEntry(1).frequency = 9; }, 44},
    {"MemorizedFrequency8", [](DataImage& d) { Second(d).memorizedEntry(1).frequency = 8; }, 0},
    {"GoalDescription26", [](DataImage& d) { Second(d).goal(1).description.length = 26; }, 52},
    {"GoalYear100", [](DataImage& d) { Second(d).goal(1).date.year = 100; }, 54},
    {"GoalMonth13", [](DataImage& d) { Second(d).goal(1).date.month = 13; }, 56},
    {"GoalFebruary29Year95",
     [](DataImage& d) {
         // 95 leaves 3 when divided by 4, so February ends at 28 and the 29th is refused.
         Second(d).goal(1).date = {95, 2, 29};
     },
     58},
    {"GoalAmountNegative", [](DataImage& d) { Second(d).goal(1).amount = -1; }, 60},
    {"EntryKind0", [](DataImage& d) { Second(d).entry(2).kind = 0; }, 72},
    {"EntryYear255", [](DataImage& d) { Second(d).entry(2).date.year = 255; }, 74},
    {"EntryMonth13", [](DataImage& d) { Second(d).entry(2).date.month = 13; }, 76},
    {"EntryFebruary29Year3",
     [](DataImage& d) {
         Second(d).entry(2).date = {3, 2, 29};
     },
     78},
    {"EntryFebruary29Year4",
     [](DataImage& d) {
         // 4 divides by 4, so the 29th is accepted; together with year 3 above this pins both
         // sides of the leap-year rule.
         Second(d).entry(2).date = {4, 2, 29};
     },
     0},
    {"EntryFebruary29Year0",
     [](DataImage& d) {
         // Year 0 divides by 4 too and counts as a leap year.
         Second(d).entry(2).date = {0, 2, 29};
     },
     0},
    {"EntryMonth0Day31",
     [](DataImage& d) {
         // Month 0 is accepted and allows days up to 31; the next case, with day 32, is just past
         // that limit.
         Second(d).entry(2).date = {96, 0, 31};
     },
     0},
    {"EntryMonth0Day32",
     [](DataImage& d) {
         Second(d).entry(2).date = {96, 0, 32};
     },
     78},
    {"EntryDay0",
     [](DataImage& d) {
         // Day 0 is accepted even with a real month, so the day has an upper limit but no lower
         // one.
         Second(d).entry(2).date = {96, 5, 0};
     },
     0},
    {"EntryDescription26", [](DataImage& d) { Second(d).entry(2).description.length = 26; }, 80},
    {"EntryAmountNegative", [](DataImage& d) { Second(d).entry(2).amount = -1; }, 82},
    {"EntryAmount10000000", [](DataImage& d) { Second(d).entry(2).amount = 10'000'000; }, 82},
    // Only used slots and used accounts are checked.
    {"UnusedEntrySlot", [](DataImage& d) { Second(d).entry(3).kind = 9; }, 0},
    {"UnusedMemorizedSlot", [](DataImage& d) { Second(d).memorizedEntry(2).frequency = 99; }, 0},
    {"UnusedGoalSlot", [](DataImage& d) { Second(d).goal(2).amount = -5; }, 0},
    {"UnusedAccount", [](DataImage& d) { d.account(3).childMayUpdate = 9; }, 0},
    // The first failing check in the fixed order wins.
    {"KindBeforeAmount", [](DataImage& d) { Second(d).entry(1).kind = 5, Second(d).entry(1).amount = -1; },
     72},
    {"DateBeforeDescription",
     [](DataImage& d) { Second(d).entry(1).date.day = 40, Second(d).entry(1).description.length = 30; }, 78},
    {"YearBeforeMonthBeforeDay",
     [](DataImage& d) {
         // All three parts are out of range: 120 is above 99, 14 above 12 and 40 above any month's
         // length. The year's code 54 wins over 56 and 58.
         Second(d).goal(1).date = {120, 14, 40};
     },
     54},
    {"MonthBeforeDay",
     [](DataImage& d) {
         // With the year now valid, the month's code 56 comes before the day's 58.
         Second(d).goal(1).date = {96, 14, 40};
     },
     56},
    {"GoalDateBeforeAmount",
     [](DataImage& d) { Second(d).goal(1).date.day = 32, Second(d).goal(1).amount = -1; }, 58},
    {"MemorizedBeforeGoals",
     [](DataImage& d) { Second(d).goal(1).amount = -1, Second(d).memorizedEntry(1).frequency = 20; }, 44},
    {"GoalsBeforeEntries", [](DataImage& d) { Second(d).entry(1).kind = 0, Second(d).goal(1).amount = -1; },
     60},
    {"ScalarsBeforeEntries",
     [](DataImage& d) { Second(d).memorizedEntry(1).kind = 0, Second(d).entryCount = 101; }, 19},
    {"ChildMayUpdateBeforeOpening",
     [](DataImage& d) { Second(d).openingBalance = 10'000'000, Second(d).childMayUpdate = 7; }, 12},
    {"FirstAccountBeforeSecond",
     [](DataImage& d) { d.account(1).entry(1).amount = -1, Second(d).goalCount = 11; }, 82},
};

// Carries no state of its own; GetParam() hands each test one row of the table.
class DataErrorTest : public ::testing::TestWithParam<DataErrorCase> {};

TEST_P(DataErrorTest, CheckGivesTheCodeOfTheFirstFailingCheck) {
    DataImage image = SampleFileImage(2);
    GetParam().damage(image);
    // The size passed is that of the image's own bytes, so the result depends on the damaged field
    // and not on a file cut short.
    EXPECT_EQ(CheckDataImage(image, image.bytes().size()), GetParam().code);
}

// The same damage written to a file: the load fails with the data error message and the file is
// left exactly as it was.
TEST_P(DataErrorTest, LoadShowsTheDataErrorAndLeavesTheFile) {
    DataImage stored = SampleFileImage(2);
    GetParam().damage(stored);
    test::ScratchFolder folder;
    const test::Bytes fileBytes(test::FileBytes(stored).begin(), test::FileBytes(stored).end());
    test::WriteBytes(folder.file("KIDSDATA.TJR"), fileBytes);

    // Must exist before the load: ReadDataFile is given no folder, so the scratch folder is set up
    // through this object.
    test::PlatformFiles platform(folder.path());
    PlatformDataFileIo files;
    DataImage loaded;
    std::uint8_t dateFormat = 0;
    const DataFileOutcome outcome = ReadDataFile(files, loaded, dateFormat);

    // This holds for the harmless cases too, where the code must be 0.
    EXPECT_EQ(outcome.dataError, GetParam().code);
    // A data error and a file error are reported separately; the file itself was read without
    // trouble.
    EXPECT_EQ(outcome.fileError, 0);
    if (GetParam().code != 0) {
        char code[8];
        // Codes are padded to two digits, so 3 gives "(E03)", which takes 6 of the 8 bytes with
        // its terminator.
        std::snprintf(code, sizeof code, "(E%02d)", GetParam().code);
        EXPECT_EQ(outcome.caption, "Error");
        EXPECT_EQ(outcome.text,
                  "Data error in file KIDSDATA.TJR.  Recover KIDSDATA.TJR from your backup copy.    " +
                      std::string(code));
    }
    EXPECT_EQ(test::ReadBytes(folder.file("KIDSDATA.TJR")), fileBytes);
    // The name list shows that the load leaves no extra file beside the data file.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KIDSDATA.TJR"});
}

// Without this the parameterized tests would have no cases to run. The lambda names each one after
// its row, so a failure shows the damage and not an index.
INSTANTIATE_TEST_SUITE_P(Checks, DataErrorTest, ::testing::ValuesIn(kDataErrorCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DataErrorText, EndsWithTheTwoCharacterCode) {
    EXPECT_EQ(DataErrorText(3),
              "Data error in file KIDSDATA.TJR.  Recover KIDSDATA.TJR from your backup copy.    (E03)");
    EXPECT_EQ(DataErrorText(19),
              "Data error in file KIDSDATA.TJR.  Recover KIDSDATA.TJR from your backup copy.    (E19)");
}

} // namespace
} // namespace tjr
