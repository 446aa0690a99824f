/*
 * Checks the temporary file that PrivateTempFile::create makes, working through its descriptor
 * because the name is already unlinked. A scoped setting points TMPDIR at a scratch folder, or at
 * a missing one to provoke a failure with a reason. TMPDIR and the umask belong to the whole
 * process, so both are put back afterwards.
 */
#include "platform/print/PrivateTempFile.h"
#include "platform/tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace plat::print::test {
namespace {

// TMPDIR set to a folder for a scope.
class TemporaryFolderSetting {
public:
    explicit TemporaryFolderSetting(const std::string& folder) {
        if (const char* before = std::getenv("TMPDIR")) before_ = before;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFolderSetting() {
        if (before_)
            setenv("TMPDIR", before_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    TemporaryFolderSetting(const TemporaryFolderSetting&) = delete;
    TemporaryFolderSetting& operator=(const TemporaryFolderSetting&) = delete;

private:
    // Empty when TMPDIR was unset, so that the destructor removes the variable again instead of
    // leaving it set to an empty string.
    std::optional<std::string> before_;
};

TEST(PrivateTempFileTest, IsAFileOnlyItsUserCanReadAndNobodyCanOpenByName) {
    plat::testing::ScratchFolder folder;
    // Declared after the folder, since ScratchFolder takes its own place from TMPDIR; on the way
    // out TMPDIR is restored before the folder is removed.
    const TemporaryFolderSetting setting(folder.path().string());
    const mode_t previousMask = umask(0); // the mode does not depend on a lax umask
    std::string reason;
    std::optional<PrivateTempFile> file = PrivateTempFile::create(reason);
    // Restored before the assertion, which leaves the test at once when it fails.
    umask(previousMask);
    ASSERT_TRUE(file) << reason;

    struct stat info {};
    ASSERT_EQ(fstat(file->fd(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(info.st_nlink, 0u); // its name is gone already
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    const std::string text = "%PDF-1.5";
    ASSERT_EQ(write(file->fd(), text.data(), text.size()), ssize_t(text.size()));
    std::string back(text.size(), '\0');
    // Reads from offset 0 whatever the descriptor's position, which the write has moved to 8.
    ASSERT_EQ(pread(file->fd(), back.data(), back.size(), 0), ssize_t(back.size()));
    EXPECT_EQ(back, text);
}

TEST(PrivateTempFileTest, AFolderThatCannotTakeItGivesTheReason) {
    plat::testing::ScratchFolder folder;
    const TemporaryFolderSetting setting((folder.path() / "missing").string());
    std::string reason;
    EXPECT_FALSE(PrivateTempFile::create(reason));
    EXPECT_NE(reason.find("missing"), std::string::npos) << reason;
}

} // namespace
} // namespace plat::print::test
