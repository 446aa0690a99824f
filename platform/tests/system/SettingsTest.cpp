/*
 * Checks how settings are built from environment variables, using a map in place of the process
 * environment so that host variables cannot change the outcome. ReadSettings receives a lookup
 * function that answers from the fixture's map. A test edits that map and then calls read(), which
 * parses afresh each time, so an edit counts from the next call on. Accepted values are compared
 * field by field, while malformed ones go through a parameterised test of the error text. The
 * closing tests cover date parsing and today's date without the fixture.
 */
#include "platform/system/Settings.h"
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

#include <map>

namespace plat::sys {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so edits made here do not leak into the next
    // one. HOME is present because the default data directory is derived from it.
    std::map<std::string, std::string> env{{"HOME", "/home/ann"}};

    Result<Settings> read() {
        // A missing name gives nullopt and a name set to "" gives an empty string, so the two
        // cases reach the reader as different answers.
        return ReadSettings([this](const char* name) -> std::optional<std::string> {
            const auto it = env.find(name);
            if (it == env.end()) return std::nullopt;
            return it->second;
        });
    }
};

TEST_F(SettingsTest, DefaultsWhenNothingIsSet) {
    const Result<Settings> settings = read();
    // Must be an ASSERT: the lines below dereference the result, which holds no settings after an
    // error.
    ASSERT_TRUE(settings) << settings.error();
    EXPECT_FALSE(settings->today);
    EXPECT_FALSE(settings->headless());
    EXPECT_EQ(settings->transcriptPath, "");
    EXPECT_EQ(settings->home, "/home/ann/.local/share/tallyjar");
    EXPECT_EQ(settings->screen, (Size{640, 480}));
    EXPECT_FALSE(settings->scale);
    EXPECT_TRUE(settings->faults.empty());
}

TEST_F(SettingsTest, ReadsEveryVariable) {
    // Replaces the whole map, HOME included, so the home checked below can come only from
    // TJR_HOME.
    env = {{"TJR_TODAY", "2024-02-29"},     {"TJR_SCRIPT", "run.tjs"}, {"TJR_TRANSCRIPT", "out.jsonl"},
           {"TJR_HOME", "/tmp/tj"},         {"TJR_SCREEN", "800x600"}, {"TJR_SCALE", "3"},
           {"TJR_FAULTS", "write@2=ENOSPC"}};
    const Result<Settings> settings = read();
    ASSERT_TRUE(settings) << settings.error();
    EXPECT_EQ(settings->today, (Date{2024, 2, 29}));
    EXPECT_EQ(Today(*settings), (Date{2024, 2, 29}));
    EXPECT_TRUE(settings->headless());
    EXPECT_EQ(settings->scriptPath, "run.tjs");
    EXPECT_EQ(settings->transcriptPath, "out.jsonl");
    EXPECT_EQ(settings->home, "/tmp/tj");
    EXPECT_EQ(settings->screen, (Size{800, 600}));
    EXPECT_EQ(settings->scale, 3);
    ASSERT_EQ(settings->faults.size(), 1u);
    EXPECT_EQ(settings->faults[0].call, "write");
}

TEST_F(SettingsTest, EmptyValuesCountAsUnset) {
    // An empty string is neither a date nor a size, so success here shows that emptiness is tested
    // before parsing.
    env = {{"HOME", "/home/ann"}, {"TJR_TODAY", ""}, {"TJR_SCREEN", ""}, {"TJR_SCRIPT", ""}};
    const Result<Settings> settings = read();
    ASSERT_TRUE(settings) << settings.error();
    EXPECT_FALSE(settings->today);
    EXPECT_FALSE(settings->headless());
    EXPECT_EQ(settings->screen, (Size{640, 480}));
}

TEST_F(SettingsTest, HomeFollowsAnAbsoluteXdgDataHome) {
    env["XDG_DATA_HOME"] = "/data/ann";
    EXPECT_EQ(read()->home, "/data/ann/tallyjar");
    env["XDG_DATA_HOME"] = "relative/data"; // the XDG rules say to ignore a relative path
    EXPECT_EQ(read()->home, "/home/ann/.local/share/tallyjar");
}

TEST_F(SettingsTest, LaunchersGoUnderTheHomeElseIntoTheUsersApplications) {
    // The rows fix the precedence: TJR_HOME wins over XDG_DATA_HOME, which wins over HOME.
    const struct {
        std::map<std::string, std::string> env;
        const char* applications;
    } cases[] = {
        {{{"TJR_HOME", "/srv/tjr"}, {"XDG_DATA_HOME", "/home/ann/data"}}, "/srv/tjr/applications"},
        {{{"XDG_DATA_HOME", "/home/ann/data"}, {"HOME", "/home/ann"}}, "/home/ann/data/applications"},
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/applications"},
    };
    for (const auto& c : cases) {
        env = c.env;
        EXPECT_EQ(read()->applications, c.applications);
    }
}

TEST_F(SettingsTest, SwitchesAreZeroOrOne) {
    EXPECT_FALSE(read()->exitAfterFirstFrame);
    EXPECT_FALSE(read()->updateGolden);
    EXPECT_FALSE(read()->repaintCheck);
    env["TJR_EXIT_AFTER_FIRST_FRAME"] = "1";
    env["TJR_UPDATE_GOLDEN"] = "1";
    env["TJR_REPAINT_CHECK"] = "1";
    EXPECT_TRUE(read()->exitAfterFirstFrame);
    EXPECT_TRUE(read()->updateGolden);
    EXPECT_TRUE(read()->repaintCheck);
    // An explicit "0" must switch off, which a mere test for the variable being set would get
    // wrong.
    env["TJR_EXIT_AFTER_FIRST_FRAME"] = "0";
    env["TJR_UPDATE_GOLDEN"] = "0";
    env["TJR_REPAINT_CHECK"] = "0";
    EXPECT_FALSE(read()->exitAfterFirstFrame);
    EXPECT_FALSE(read()->updateGolden);
    EXPECT_FALSE(read()->repaintCheck);
}

struct BadValue {
    const char* name;
    const char* value;
};

class BadSettingTest : public SettingsTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(BadSettingTest, IsOneLineNamingTheVariableAndValue) {
    env[GetParam().name] = GetParam().value;
    const Result<Settings> settings = read();
    ASSERT_FALSE(settings);
    // For TJR_SCALE set to 17 the message must begin "TJR_SCALE=17: ", with the reason after it.
    EXPECT_TRUE(settings.error().starts_with(std::string(GetParam().name) + "=" + GetParam().value + ": "))
        << settings.error();
    EXPECT_EQ(settings.error().find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadSettingTest,
    ::testing::Values(BadValue{"TJR_TODAY", "2026-02-30"}, BadValue{"TJR_TODAY", "2025-02-29"},
                      BadValue{"TJR_TODAY", "2026-13-01"}, BadValue{"TJR_TODAY", "2026-1-01"},
                      BadValue{"TJR_TODAY", "26-01-01"}, BadValue{"TJR_TODAY", "today"},
                      BadValue{"TJR_SCREEN", "abc"}, BadValue{"TJR_SCREEN", "640x"},
                      BadValue{"TJR_SCREEN", "319x480"}, BadValue{"TJR_SCREEN", "640x4097"},
                      BadValue{"TJR_SCREEN", "640x480x2"}, BadValue{"TJR_SCREEN", "-640x480"},
                      BadValue{"TJR_SCALE", "0"}, BadValue{"TJR_SCALE", "17"}, BadValue{"TJR_SCALE", "2x"},
                      BadValue{"TJR_FAULTS", "wrte@2"}, BadValue{"TJR_EXIT_AFTER_FIRST_FRAME", "yes"},
                      BadValue{"TJR_UPDATE_GOLDEN", "2"}, BadValue{"TJR_REPAINT_CHECK", "on"}));

TEST(DateTest, ParsesOnlyRealDays) {
    EXPECT_EQ(ParseIsoDate("2000-02-29"), (Date{2000, 2, 29})); // divisible by 400: leap
    EXPECT_EQ(ParseIsoDate("1999-12-31"), (Date{1999, 12, 31}));
    EXPECT_FALSE(ParseIsoDate("1900-02-29")); // divisible by 100 only: not leap
    EXPECT_FALSE(ParseIsoDate("2026-04-31"));
    EXPECT_FALSE(ParseIsoDate("2026-00-10"));
    EXPECT_FALSE(ParseIsoDate("2026-01-00"));
    EXPECT_FALSE(ParseIsoDate("0000-01-01"));
    EXPECT_FALSE(ParseIsoDate("2026-01-01 "));
    EXPECT_FALSE(ParseIsoDate("2026/01/01"));
}

TEST(ClockTest, WithoutTjrTodayReportsTheHostDate) {
    // Default settings carry no date, so this reads the host clock; only a lower bound on the year
    // can be checked.
    const Date today = Today(Settings{});
    EXPECT_TRUE(IsValidDate(today));
    EXPECT_GE(today.year, 2024);
}

} // namespace
} // namespace plat::sys
