/*
 * Checks that DOS path text is split into drive letter, root flag and parts, and that such pieces
 * are put together again. Parsing yields a value only when the whole text is acceptable, so one
 * bad part refuses the path; formatting and joining return plain text. The functions are called on
 * text alone, without starting the services.
 */
#include "platform/system/DosPath.h"
#include "platform/api/Files.h"

#include <gtest/gtest.h>

namespace plat::sys {
namespace {

// The letter comes out in upper case while the parts keep their spelling: c:\tjr gives 'C' and
// "tjr". A missing drive is 0, and a bare A: counts as the root although D:KIDS is relative.
TEST(DosPathTest, ReadsDriveRootAndParts) {
    const struct {
        const char* text;
        DosPath path;
    } cases[] = {
        {"C:\\TJR\\KIDSDATA.TJR", {'C', true, {"TJR", "KIDSDATA.TJR"}}},
        {"c:\\tjr", {'C', true, {"tjr"}}},
        {"C:\\", {'C', true, {}}},
        {"A:", {'A', true, {}}},
        {"D:KIDS", {'D', false, {"KIDS"}}},
        {"\\TJR", {0, true, {"TJR"}}},
        {"\\", {0, true, {}}},
        {"KIDSDATA.TJR", {0, false, {"KIDSDATA.TJR"}}},
        {"SUB\\README.TXT", {0, false, {"SUB", "README.TXT"}}},
        {"NAME~1.$$$", {0, false, {"NAME~1.$$$"}}},
        {"\x80\x9F\xFF.TXT", {0, false, {"\x80\x9F\xFF.TXT"}}}, // letters of both code pages
    };
    for (const auto& c : cases) {
        const auto path = ParseDosPath(c.text);
        ASSERT_TRUE(path) << c.text;
        EXPECT_EQ(*path, c.path) << c.text;
    }
}

// Each of these would step outside a drive, name nothing, or hold what DOS names cannot.
TEST(DosPathTest, RefusesPathsThatEscapeOrCannotBeDosNames) {
    const char* refused[] = {
        "",          "C:\\..\\x", "C:\\a\\.\\b",  "C:\\a\\\\b",  "C:\\a:b", "C:\\a\\",   "C:\\\\",
        "..",        ".",         "a\\..\\..\\b", "C:\\a*b",     "C:\\a?b", "C:\\a<b",   "C:\\a>b",
        "C:\\a|b",   "C:\\a\"b",  "C:\\a/b",      "/etc/passwd", "C:\\a b", "C:\\a\tb",  "C:\\a;b",
        "C:\\a,b",   "C:\\a+b",   "C:\\a=b",      "C:\\[a]",     "1:\\a",   "C:\\a\x01",
        "C:\\a\x7F", // DEL is a control character too
    };
    for (const char* text : refused)
        EXPECT_FALSE(ParseDosPath(text)) << '"' << text << '"';
}

TEST(DosPathTest, FormatsTheRootWithItsBackslash) {
    EXPECT_EQ(FormatDosPath('C', {}), "C:\\");
    EXPECT_EQ(FormatDosPath('A', {"TJR", "SUB"}), "A:\\TJR\\SUB");
}

TEST(DosPathTest, JoinPutsExactlyOneBackslash) {
    const struct {
        const char* folder;
        const char* name;
        const char* joined;
    } cases[] = {
        {"A:", "TJR.EXE", "A:\\TJR.EXE"},
        {"C:\\", "TJR.EXE", "C:\\TJR.EXE"},
        {"C:\\TJR", "TJR.EXE", "C:\\TJR\\TJR.EXE"},
        {"C:\\TJR\\", "\\TJR.EXE", "C:\\TJR\\TJR.EXE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinDosPath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}

} // namespace
} // namespace plat::sys
