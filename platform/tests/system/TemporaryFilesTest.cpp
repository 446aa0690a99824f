// Temporary files: never made through a name already there, and what a killed run left is removed.
#include "ServicesFixture.h"

#include "platform/system/TemporaryFiles.h"

#include <string>
#include <unistd.h>

namespace plat::sys::test {
namespace {

using TemporaryFilesTest = ServicesTest;

// A hundred names planted ahead, as links, as dangling links and as a file, at every name a counter
// after the pid would give: a new temporary file is still made, under a name of its own that keeps
// the pid (so that a later run can tell whether its maker still runs), and nothing planted is written
// through or touched.
TEST_F(TemporaryFilesTest, PlantedNamesNeitherBlockNorAreWrittenThrough) {
    WriteText(start / "VICTIM", "keep me");
    const std::string stem = (start / (".tjr-tmp-" + std::to_string(::getpid()) + "-")).string();
    for (int n = 0; n < 100; ++n)
        fs::create_symlink(start / (n % 2 ? "VICTIM" : "NONE"), stem + std::to_string(n));
    WriteText(stem + "100", "someone's");
    const Temporary first = CreateTemporary(start.string(), 0600);
    const Temporary second = CreateTemporary(start.string(), 0600);
    ASSERT_FALSE(first.path.empty()) << first.error;
    ASSERT_FALSE(second.path.empty()) << second.error;
    EXPECT_NE(first.path, second.path);
    EXPECT_TRUE(first.path.starts_with(stem)) << first.path;
    EXPECT_TRUE(IsTemporaryName(fs::path(first.path).filename().string()));
    EXPECT_EQ(::write(first.descriptor.get(), "new", 3), 3);
    EXPECT_EQ(ReadText(start / "VICTIM"), "keep me");
    EXPECT_FALSE(fs::exists(start / "NONE"));
    EXPECT_EQ(ReadText(stem + "100"), "someone's");
    EXPECT_EQ(fs::status(first.path).permissions(), fs::perms(0600));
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
