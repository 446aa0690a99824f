/*
 * Pins down trimming and blank testing: only the space character is removed, blanks inside the
 * text stay, and the fixed-length form is edited in place.
 */
#include "values/TrimSpaces.h"

#include <gtest/gtest.h>
#include <string>

namespace tjr {
namespace {

TEST(TrimSpaces, RemovesOnlyLeadingAndTrailingSpaces) {
    EXPECT_EQ(TrimSpaces("  ab c  "), "ab c");
    EXPECT_EQ(TrimSpaces("    "), "");
    EXPECT_EQ(TrimSpaces(""), "");
    EXPECT_EQ(TrimSpaces("x"), "x");
    EXPECT_EQ(TrimSpaces("\tx\t"), "\tx\t"); // only the space character counts
}

TEST(TrimSpaces, ShortStringMovesTheTextToTheFront) {
    ShortString<25> text{};
    text.assign("   Allowance      ");
    TrimSpaces(text);
    EXPECT_EQ(text.view(), "Allowance");

    // An all-blank field must end with length 0.
    text.assign("                         ");
    TrimSpaces(text);
    EXPECT_EQ(text.length, 0);

    text.assign("Comics");
    TrimSpaces(text);
    EXPECT_EQ(text.view(), "Comics");
}

TEST(IsBlankText, LooksAtTheFirst80Characters) {
    EXPECT_TRUE(IsBlankText(""));
    EXPECT_TRUE(IsBlankText("   "));
    EXPECT_FALSE(IsBlankText(" a "));
    // After 79 blanks the letter is the 80th character and still counts; after 80 it is the 81st
    // and is ignored.
    EXPECT_FALSE(IsBlankText(std::string(79, ' ') + "a"));
    EXPECT_TRUE(IsBlankText(std::string(80, ' ') + "a"));
}

} // namespace
} // namespace tjr
