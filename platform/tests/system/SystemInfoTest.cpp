/*
 * Checks the date, the processor report and the conversion between OEM and Windows text. The host
 * date and the processor report are compared with what the host itself says, so the tests can run
 * on different days and machines.
 */
#include "ServicesFixture.h"

#include "platform/api/System.h"
#include "platform/system/Clock.h"

#include <sys/utsname.h>

namespace plat::sys::test {
namespace {

TEST(TodayTest, IsTheSettingsDateWhenOneIsGiven) {
    Context context;
    context.settings.today = Date{2026, 12, 16};
    ContextScope scope(context);
    // Qualified because the plain name would find the Today of plat::sys, which takes Settings.
    const CalendarDate today = plat::Today();
    EXPECT_EQ(today.year, 2026);
    EXPECT_EQ(today.month, 12);
    EXPECT_EQ(today.day, 16);
}

TEST(TodayTest, IsTheHostDateOtherwise) {
    Context context;
    ContextScope scope(context);
    const Date before = HostToday();
    const CalendarDate today = plat::Today();
    const Date after = HostToday();
    // Copied into a Date so that == can compare it with the two host readings.
    const Date seen{today.year, today.month, today.day};
    EXPECT_TRUE(seen == before || seen == after); // midnight may pass in between
}

TEST(ProcessorInfoTest, ReportsTheHostsFamilyAndAtMostOneClass) {
    utsname host{};
    ASSERT_EQ(::uname(&host), 0);
    const std::string_view machine = host.machine;
    const ProcessorInfo info = HostProcessorInfo();
    EXPECT_FALSE(info.cpu286);
    EXPECT_FALSE(info.cpu386);
    EXPECT_TRUE(info.enhancedMode);
    EXPECT_FALSE(info.standardMode);
    // Another machine name gets just the general checks, among them that family is not empty.
    if (machine == "x86_64") {
        EXPECT_TRUE(info.cpu486);
        EXPECT_EQ(info.family, "x86-64");
    } else if (machine == "aarch64") {
        EXPECT_FALSE(info.cpu486);
        EXPECT_EQ(info.family, "arm64");
    }
    EXPECT_FALSE(info.family.empty());
}

TEST(OemTextTest, ConvertsTheLettersBothSetsHave) {
    const struct {
        const char* oem;
        // Where a 5 follows a hex escape, it stands in a literal of its own, since 5 is a hex
        // digit and would be drawn into the escape.
        const char* windows;
    } cases[] = {
        {"C:\\TJR", "C:\\TJR"},
        {"\x82t\x82", "\xE9t\xE9"}, // été
        {"\x9C"
         "5",
         "\xA3"
         "5"},
        {"\x81\x9A\xE1", "\xFC\xDC\xDF"}, // ü Ü ß
        {"\xA4\xA5\xA8\xAD", "\xF1\xD1\xBF\xA1"},
        {"\xF8\xFD\xF1", "\xB0\xB2\xB1"}, // ° ² ±
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OemToWindows(c.oem), c.windows) << c.oem;
        EXPECT_EQ(WindowsToOem(c.windows), c.oem) << c.windows;
    }
}

TEST(OemTextTest, CharactersTheOtherSetLacksBecomeQuestionMarks) {
    EXPECT_EQ(OemToWindows("\xC4\xDB\xE3"), "???"); // a box line, a block, pi
    EXPECT_EQ(WindowsToOem("\x80\x99\xC0"), "???"); // euro, trade mark, A grave
}

TEST(OemTextTest, EveryOemLetterWithAWindowsCharacterComesBack) {
    int kept = 0;
    for (int byte = 0x80; byte < 0x100; ++byte) {
        const std::string oem(1, char(byte));
        const std::string windows = OemToWindows(oem);
        // A question mark means there is no Windows character; it cannot be the input itself, as
        // the loop starts at 0x80.
        if (windows == "?") continue;
        EXPECT_EQ(WindowsToOem(windows), oem) << byte;
        ++kept;
    }
    // Without this count the loop would pass even if each conversion gave a question mark.
    EXPECT_EQ(kept, 54); // of the 128: the accented letters, currency signs and a few others
}

} // namespace
} // namespace plat::sys::test
