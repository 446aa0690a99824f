/*
 * Checks how settings are read from the profile, first as plain text and then as a file in a
 * running context. The parse tests hand strings straight to ProfileValue and ProfileSection. The
 * fixture tests go through startServices, which writes a default WIN.INI when the home has none,
 * and then look settings up with GetProfileString. What a test puts in the home before
 * startServices is what the start finds, while a later edit must show in the next lookup.
 * ReadProfileText is given paths directly for files that cannot serve as a profile.
 */
#include "ServicesFixture.h"

#include "platform/api/Profile.h"
#include "platform/system/Profile.h"

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace plat::sys::test {
namespace {

TEST(ProfileParseTest, FindsKeysOfASectionWithoutRegardToCase) {
    const std::string_view text = "; the user's settings\r\n"
                                  "[Windows]\r\n"
                                  "  Device =  Tallyjar PDF,PDF,TALLYJAR.PDF  \r\n"
                                  "load=\n"
                                  "[Tallyjar]\n"
                                  "ResetCode=4711\n"
                                  "resetcode=0000\n"
                                  ";ResetCode=1\n"
                                  "not a setting\n"
                                  "[ tallyjar ]\n"
                                  "Extra=yes\n";
    // Blanks around the key and around the value are dropped, but the blank inside "Tallyjar PDF"
    // and the commas stay.
    EXPECT_EQ(ProfileValue(text, "windows", "DEVICE"), "Tallyjar PDF,PDF,TALLYJAR.PDF");
    // A key with nothing after its equals sign is present with an empty value, unlike a missing
    // key or section, which gives nullopt.
    EXPECT_EQ(ProfileValue(text, "windows", "load"), "");
    EXPECT_EQ(ProfileValue(text, "TALLYJAR", "ResetCode"), "4711"); // the first one counts
    EXPECT_EQ(ProfileValue(text, "Tallyjar", "Extra"), "yes");      // sections of one name add up
    EXPECT_EQ(ProfileValue(text, "Tallyjar", "Device"), std::nullopt);
    EXPECT_EQ(ProfileValue(text, "drives", "C"), std::nullopt);
    // Both ResetCode lines count here, although a lookup returns just the first. With Extra from
    // the second section of that name this makes 3; the commented line and the line without an
    // equals sign add nothing.
    EXPECT_EQ(ProfileSection(text, "tallyjar").size(), 3u);
}

TEST(ProfileParseTest, KeysBeforeAnySectionBelongToNone) {
    EXPECT_EQ(ProfileValue("C=/x\n[drives]\nD=/y", "drives", "C"), std::nullopt);
    EXPECT_EQ(ProfileValue("C=/x\n[drives]\nD=/y", "drives", "D"), "/y");
    // Without its closing bracket the line opens no section, so D=/y still stands before any
    // section.
    EXPECT_EQ(ProfileValue("[drives\nD=/y", "drives", "D"), std::nullopt);
}

using ProfileTest = ServicesTest;

TEST_F(ProfileTest, StartWritesTheDefaultsWhenThereIsNone) {
    startServices();
    EXPECT_EQ(ReadText(home / "WIN.INI"),
              "[windows]\ndevice=Tallyjar PDF,PDF,TALLYJAR.PDF\n\n[drives]\nC=" + driveC().string() + "\n");
    EXPECT_EQ(GetProfileString("windows", "device", ""), "Tallyjar PDF,PDF,TALLYJAR.PDF");
    EXPECT_EQ(GetProfileString("Tallyjar", "ResetCode", "none"), "none");
    std::vector<std::string> names;
    // A directory iterator gives entries in no fixed order, so the names are sorted before they
    // are compared.
    for (const auto& entry : fs::directory_iterator(home))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"WIN.INI", "drive-c"})); // no staging file left behind
}

// A link planted at the name a first profile was once staged under is neither written through nor
// disturbed.
TEST_F(ProfileTest, TheFirstProfileIsNotWrittenThroughAPlantedLink) {
    // The fixture creates only the start folder. The home must exist before anything can be
    // planted in it.
    fs::create_directories(home);
    WriteText(home / "KIDSDATA.TJR", "family data");
    // The services start inside this process, so its own number is the one that belongs in the
    // name.
    const fs::path planted = home / ("WIN.INI." + std::to_string(::getpid()));
    fs::create_symlink(home / "KIDSDATA.TJR", planted);
    startServices();
    EXPECT_EQ(ReadText(home / "KIDSDATA.TJR"), "family data");
    EXPECT_TRUE(fs::is_symlink(planted));
    EXPECT_EQ(GetProfileString("windows", "device", ""), "Tallyjar PDF,PDF,TALLYJAR.PDF");
}

TEST_F(ProfileTest, AnExistingProfileIsKeptAndReadAsItChanges) {
    writeProfile("[Tallyjar]\nResetCode=1234\n");
    startServices();
    EXPECT_EQ(ReadText(home / "WIN.INI"), "[Tallyjar]\nResetCode=1234\n");
    EXPECT_EQ(GetProfileString("tallyjar", "resetcode", ""), "1234");
    // A profile that exists is not filled up with the defaults: it has no [windows] section, so
    // the caller's fallback comes back.
    EXPECT_EQ(GetProfileString("windows", "device", "no printer"), "no printer");
    EXPECT_TRUE(fs::is_directory(driveC())); // C: still defaults to its folder
    // The file changes after the start, so a copy kept from the start would still answer 1234. The
    // two UTF-8 bytes C3 A9 come back as the single byte E9.
    WriteText(home / "WIN.INI", "[Tallyjar]\nResetCode=caf\xC3\xA9\n");
    EXPECT_EQ(GetProfileString("Tallyjar", "ResetCode", ""), "caf\xE9"); // in Windows-1252
}

TEST_F(ProfileTest, AProfileThatCannotBeReadReadsAsEmpty) {
    fs::create_directories(home / "WIN.INI"); // there, but not a file
    startServices();
    EXPECT_EQ(GetProfileString("windows", "device", "fallback"), "fallback");
    EXPECT_EQ(CurrentFolder(), "A:\\");
    EXPECT_EQ(ChangeFolder("C:\\"), FileError::None); // drives keep their defaults
}

// What is not a regular file, or is larger than 64 KB, reads as empty at once (a FIFO without a
// writer, or /dev/zero, would stop the start), with one line on standard error however often it is
// read; a profile of 64 KB is read.
TEST_F(ProfileTest, AProfileThatIsNoFileOrTooLargeReadsAsEmptyWithOneLine) {
    // The setting takes 26 bytes. The two size cases fill up with semicolons, which form one
    // comment line, so the setting stays readable and size alone decides: kMaxProfileBytes - 26
    // semicolons reach the limit exactly, and one more goes past it.
    const std::string setting = "[Tallyjar]\nResetCode=ZQXW\n";
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* told; // empty: read, and nothing said
    } cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "is not a regular file"},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "is not a regular file"},
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }, "is not a regular file"},
        {"64 KB and one byte",
         [&](const fs::path& p) {
             WriteText(p, setting + std::string(kMaxProfileBytes + 1 - setting.size(), ';'));
         },
         "is larger than 64 KB"},
        {"64 KB",
         [&](const fs::path& p) {
             WriteText(p, setting + std::string(kMaxProfileBytes - setting.size(), ';'));
         },
         ""},
    };
    fs::create_directories(home);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a path of its own, PROFILE1 to PROFILE5, so nothing is left over from the
        // case before and the expected message names this case's file.
        const fs::path path = home / ("PROFILE" + std::to_string(++n));
        c.make(path);
        ::testing::internal::CaptureStderr();
        // Both reads happen inside one capture, so the exact comparison below fails if the second
        // read prints the line again.
        const std::string first = ReadProfileText(path.string());
        const std::string second = ReadProfileText(path.string());
        const std::string told = ::testing::internal::GetCapturedStderr();
        if (*c.told == '\0') {
            EXPECT_EQ(ProfileValue(first, "Tallyjar", "ResetCode"), "ZQXW");
            EXPECT_EQ(told, "");
            continue;
        }
        EXPECT_EQ(first, "");
        EXPECT_EQ(second, "");
        EXPECT_EQ(told, "platform: the profile " + path.string() + " " + c.told + "; it reads as empty\n");
    }
}

// This context is built directly, not by StartContext, and uses no fixture, so no home was
// prepared for it. A lookup must still return the caller's fallback.
TEST(ProfileWithoutHomeTest, ReadsAsEmpty) {
    Context bare;
    ContextScope scope(bare);
    EXPECT_EQ(GetProfileString("windows", "device", "fallback"), "fallback");
}

} // namespace
} // namespace plat::sys::test
