/*
 * Checks which entry and top row ResetRegisterView picks from the account data and today's date,
 * without opening a screen. GiveEntries fills the global dataImage and the layout in program, each
 * test then sets what it varies, and the results are read back from program and workingCopy. These
 * globals outlive a test, so the data must be laid out anew before each call.
 */
#include "registerview/RegisterView.h"

#include "state/AccountData.h"
#include "state/ProgramState.h"

#include <gtest/gtest.h>

namespace tjr {
namespace {

// An account of `count` entries dated one a day from 1 December 2026 on (on into January 2027), shown
// on 9 screen rows.
void GiveEntries(int count) {
    // Clears the whole image, so counts set by an earlier case or test, such as memorizedCount, do
    // not carry over.
    dataImage = DataImage{};
    dataImage.header.accountCount = 1;
    program.currentAccount = 1;
    program.registerLayout.rowsPerPage = 9;
    AccountRecord& a = dataImage.account(1);
    a.entryCount = std::uint8_t(count);
    for (int j = 1; j <= count; ++j) {
        a.entry(j).kind = kDeposit;
        a.entry(j).amount = 100;
        a.entry(j).date =
            j <= 31 ? ShortDate{26, 12, std::uint8_t(j)} : ShortDate{27, 1, std::uint8_t(j - 31)};
    }
}

struct OpeningCase {
    const char* what;
    int entries;
    ShortDate today;
    int selected;
    int top;
};

TEST(ResetRegisterView, OpensOnTheLatestEntryNotAfterTodayOnTheLastRow) {
    // The top row is the selection less 8, but at least 1: entry 10 gives 2, entry 9 gives 1. When
    // no entry is old enough the view falls back to entry 1; without entries both are 0.
    const OpeningCase cases[] = {
        {"today in the middle of 30", 30, {26, 12, 16}, 16, 8},
        {"today on the last entry", 30, {26, 12, 30}, 30, 22},
        {"today after every entry", 40, {27, 6, 1}, 40, 32},
        {"entries across the new year", 40, {27, 1, 3}, 34, 26},
        {"every entry ahead", 30, {26, 11, 30}, 1, 1},
        {"a today in 1950 lies before them all", 30, {50, 1, 1}, 1, 1},
        {"fewer entries than rows", 5, {26, 12, 4}, 4, 1},
        {"exactly a page", 9, {26, 12, 9}, 9, 1},
        {"one past a page", 10, {26, 12, 10}, 10, 2},
        {"an empty register", 0, {26, 12, 16}, 0, 0},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.what);
        GiveEntries(c.entries);
        program.today = c.today;
        ResetRegisterView();
        EXPECT_EQ(program.selectedRow, c.selected);
        EXPECT_EQ(program.topRow, c.top);
    }
}

TEST(ResetRegisterView, PutsTheListsOnTheirFirstLinesAndRecomputesTheBalance) {
    GiveEntries(3);
    dataImage.account(1).memorizedCount = 2;
    program.memorizedSelection = 2;
    program.goalSelection = 1;
    ResetRegisterView();
    EXPECT_EQ(program.memorizedSelection, 1);
    EXPECT_EQ(program.goalSelection, 0);
    EXPECT_EQ(Amount(workingCopy.currentBalance), 300);
}

} // namespace
} // namespace tjr
