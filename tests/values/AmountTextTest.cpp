/*
 * Checks the conversion between amounts in cents and their text, in both directions. Formatting is
 * compared character by character, since the result has a fixed width. Reading is checked with
 * tables of accepted and rejected texts, where error 0 means success and the other codes follow a
 * fixed order of tests. ParseAmount is then checked for storing the value it read.
 */
#include "values/AmountText.h"
#include "common/AmountField.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace tjr {
namespace {

struct FormatCase {
    Amount value;
    const char* text;
};

// The sign stands directly before the first digit, and blanks fill the left side. From 10,000,000
// cents upward, in either direction, the digits no longer fit, so nine stars follow a blank or a
// minus. INT32_MIN matters because its magnitude doesn't fit in 32 bits.
TEST(FormatAmount, IsTenCharactersWithCommaPointAndSign) {
    const FormatCase cases[] = {
        {0, "      0.00"},         {5, "      0.05"},         {10, "      0.10"},
        {123, "      1.23"},       {99999, "    999.99"},     {100000, "  1,000.00"},
        {999999, "  9,999.99"},    {1234567, " 12,345.67"},   {9999999, " 99,999.99"},
        {-5, "     -0.05"},        {-99999, "   -999.99"},    {-100000, " -1,000.00"},
        {-9999999, "-99,999.99"},  {10000000, " *********"},  {-10000000, "-*********"},
        {INT32_MAX, " *********"}, {INT32_MIN, "-*********"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatAmount(c.value), c.text) << c.value;
    }
}

struct ReadCase {
    const char* text;
    bool allowNegative;
    int error;
    Amount cents;
};

// Rounding happens after scaling: 0.125 is 12.5 cents and becomes 13. The halves used here are
// exact in binary, so they test the rounding rule and not representation error.
TEST(ReadAmount, AcceptsDecimalNumbersAndRoundsToCents) {
    const ReadCase cases[] = {
        {"12.5", false, 0, 1250},
        {" 12.50", false, 0, 1250},
        {"1E3", false, 0, 100000},
        {"1e+2", false, 0, 10000},
        {"25e-1", false, 0, 250},
        {"+7", false, 0, 700},
        {"5.", false, 0, 500},
        {".5", false, 0, 50},
        {"0", false, 0, 0},
        {"-0", false, 0, 0},
        {"-3", true, 0, -300},
        {"99999.99", false, 0, 9999999},
        {"-99999.99", true, 0, -9999999},
        {"0.125", false, 0, 13}, // halves round away from zero
        {"-0.125", true, 0, -13},
        {"0.375", false, 0, 38},
        {"0.001", false, 0, 0},
        {"1e-999", false, 0, 0},
    };
    for (const ReadCase& c : cases) {
        const AmountReading reading = ReadAmount(c.text, c.allowNegative, kLargestAmountUnits);
        EXPECT_EQ(reading.error, 0) << '"' << c.text << '"';
        EXPECT_EQ(reading.cents, c.cents) << '"' << c.text << '"';
    }
}

// Each rejected text gives the first error of the order blank, not a number, negative, too large.
TEST(ReadAmount, RejectsWithTheFirstErrorInOrder) {
    // The 5 stands at position 82, past the 80 characters examined, so the text counts as blank.
    // The string needs a name because the table keeps only a pointer to its characters.
    const std::string eightyOneSpacesAndAFive = std::string(81, ' ') + "5";
    const ReadCase cases[] = {
        {"", false, 15, 0},
        {"   ", false, 15, 0},
        {eightyOneSpacesAndAFive.c_str(), false, 15,
         0}, // only the first 80 characters are checked for blanks
        {"12.50 ", false, 12, 0},
        {"1,000", false, 12, 0},
        {"abc", false, 12, 0},
        {".", false, 12, 0},
        {"-", true, 12, 0},
        {"1.2.3", false, 12, 0},
        {"1e", false, 12, 0},
        {"1e+", false, 12, 0},
        {"E5", false, 12, 0},
        {"--1", true, 12, 0},
        {"1 2", false, 12, 0},
        {"\t5", false, 12, 0}, // only spaces are skipped
        {"$5", false, 12, 0},
        {"-3", false, 13, 0},
        {"-0.001", false, 13, 0},
        {"-100000", false, 13, 0},
        {"-1E999", false, 13, 0},
        {"100000", false, 14, 0},
        {"-100000", true, 14, 0},
        {"99999.991", false, 14, 0},
        {"1E999", false, 14, 0},
    };
    for (const ReadCase& c : cases) {
        // The sign and the limit are judged before rounding: -0.001 is negative though it rounds
        // to 0, and 99999.991 is too large though it rounds to 99999.99. -100000 gives 13 or 14
        // depending on whether negatives are allowed.
        EXPECT_EQ(ReadAmount(c.text, c.allowNegative, kLargestAmountUnits).error, c.error)
            << '"' << c.text << '"';
    }
}

TEST(ReadAmount, EightySpacesThenANumberIsANumber) {
    // With 79 spaces the 5 is the 80th character, the last one the blank check looks at.
    const std::string text = std::string(79, ' ') + "5";
    EXPECT_EQ(ReadAmount(text, false, kLargestAmountUnits).cents, 500);
}

TEST(ParseAmount, SetsTheDestinationWhenTheTextIsANumber) {
    Amount destination = 17;
    EXPECT_TRUE(ParseAmount("  42.07", false, kLargestAmountUnits, destination));
    EXPECT_EQ(destination, 4207);
}

} // namespace
} // namespace tjr
