// Temporary files: never made through a name already there, and what a killed run left is removed.
#include "ServicesFixture.h"

#include "platform/system/TemporaryFiles.h"

#include <string>
#include <unistd.h>

namespace plat::sys::test {
namespace {

using TemporaryFilesTest = ServicesTest;

// The number at the end of a temporary file's name.
unsigned SequenceOf(const std::string& path) {
    return unsigned(std::stoul(path.substr(path.rfind('-') + 1)));
}

TEST_F(TemporaryFilesTest, ANameAlreadyTakenIsSkippedAndNeverWrittenThrough) {
    WriteText(start / "VICTIM", "keep me");
    const Temporary first = CreateTemporary(start.string(), 0600);
    ASSERT_FALSE(first.path.empty()) << first.error;
    // The names this process would take next, planted as a file and as links, as an attacker would.
    const std::string stem = first.path.substr(0, first.path.rfind('-') + 1);
    const unsigned next = SequenceOf(first.path) + 1;
    fs::create_symlink(start / "VICTIM", stem + std::to_string(next));
    fs::create_symlink(start / "NONE", stem + std::to_string(next + 1));
    WriteText(stem + std::to_string(next + 2), "someone's");
    const Temporary second = CreateTemporary(start.string(), 0600);
    ASSERT_FALSE(second.path.empty()) << second.error;
    EXPECT_EQ(SequenceOf(second.path), next + 3);
    EXPECT_EQ(::write(second.descriptor.get(), "new", 3), 3);
    EXPECT_EQ(ReadText(start / "VICTIM"), "keep me");
    EXPECT_FALSE(fs::exists(start / "NONE"));
    EXPECT_EQ(ReadText(stem + std::to_string(next + 2)), "someone's");
    EXPECT_EQ(fs::status(second.path).permissions(), fs::perms(0600));
}

TEST_F(TemporaryFilesTest, OnlyThisPlatformsNamesOfEndedProcessesAreStale) {
    const std::string gone = "2147483646"; // no process has this number
    const std::string alive = std::to_string(::getpid());
    WriteText(start / "VICTIM", "keep me");
    const struct {
        std::string name;
        bool stale;
    } cases[] = {
        {".tjr-tmp-" + gone + "-7", true},
        {".tjr-copy-" + gone, true}, // the name of earlier versions
        {".tjr-tmp-" + alive + "-7", false},
        {".tjr-tmp-" + gone, false},
        {".tjr-copy-" + gone + "-1", false},
        {".tjr-tmp-x-1", false},
        {"KIDSDATA.TJR", false},
    };
    for (const auto& c : cases)
        WriteText(start / c.name, "data");
    fs::create_symlink(start / "VICTIM", start / (".tjr-tmp-" + gone + "-8"));
    RemoveStaleTemporaries(start.string());
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(start / c.name), !c.stale) << c.name;
    EXPECT_FALSE(fs::is_symlink(start / (".tjr-tmp-" + gone + "-8")));
    EXPECT_EQ(ReadText(start / "VICTIM"), "keep me");
}

} // namespace
} // namespace plat::sys::test
