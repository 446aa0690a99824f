#include "supervisor/Supervisor.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tjr {
namespace {

struct Normalized {
    std::string_view entry;
    std::string_view password;
};

TEST(NormalizePassword, TakesFourCharactersPaddedAndUpperCasesOnlyAtoZ) {
    const Normalized cases[] = {
        {"ab", "AB  "},
        {"AB  ", "AB  "},
        {"aB", "AB  "},
        {" ab", " AB "},    // leading spaces stay
        {"", "    "},       // an empty entry is the blank password
        {"abcdef", "ABCD"}, // judged by its first four characters
        {"ABCDE", "ABCD"},
        {"a1_z", "A1_Z"},
        {"{|}~", "{|}~"},            // the bytes just past z are not letters
        {"`@[a", "`@[A"},            // nor are the bytes around a and A
        {"\xE9t\xE9", "\xE9T\xE9 "}, // letters beyond a..z keep their case
    };
    for (const Normalized& c : cases) {
        EXPECT_EQ(NormalizePassword(c.entry), c.password) << '"' << c.entry << '"';
    }
}

struct Setting {
    std::string_view value;
    std::string_view code; // empty: unset
};

// Anything but exactly four letters A-Z leaves the reset code unset.
TEST(ResetCodeFromSetting, AcceptsExactlyFourCapitalLetters) {
    const Setting cases[] = {
        {"ZQXW", "ZQXW"}, {"AAAA", "AAAA"}, {"", ""},     {"zqxw", ""}, {"ZQXw", ""},
        {"ZQX", ""},      {"ZQXWY", ""},    {"ZQ1W", ""}, {"ZQ W", ""}, {"    ", ""},
        {"\xC4QXW", ""},  {"ZQX@", ""},     {"ZQX[", ""},
    };
    for (const Setting& c : cases) {
        EXPECT_EQ(ResetCodeFromSetting(c.value), c.code) << '"' << c.value << '"';
    }
}

} // namespace
} // namespace tjr
