#include "PrintFolder.h"

#include "platform/api/Printer.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace plat::print::test {
namespace {

// Whether the process has libcups mapped, without loading it.
bool CupsLoaded() {
    void* handle = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// CUPS_SERVER set to `server` for a scope.
class CupsServerSetting {
public:
    explicit CupsServerSetting(const std::string& server) {
        if (const char* before = std::getenv("CUPS_SERVER")) before_ = before;
        setenv("CUPS_SERVER", server.c_str(), 1);
    }
    ~CupsServerSetting() {
        if (before_)
            setenv("CUPS_SERVER", before_->c_str(), 1);
        else
            unsetenv("CUPS_SERVER");
    }
    CupsServerSetting(const CupsServerSetting&) = delete;
    CupsServerSetting& operator=(const CupsServerSetting&) = delete;

private:
    std::optional<std::string> before_;
};

// The only test of this program that asks for a CUPS context, so that it sees the process as it started.
TEST(CupsDriverTest, LibcupsIsLoadedOnlyWhenACupsContextIsAskedFor) {
    ASSERT_FALSE(CupsLoaded()) << "the program maps libcups from its start";
    PrintFolder folder;
    {
        auto dc = CreatePrinterDC("PDF", "Tallyjar PDF", "TALLYJAR.PDF");
        ASSERT_NE(dc, nullptr);
        EXPECT_GT(dc->startDocument("Tallyjar"), 0);
        EXPECT_GT(dc->newFrame(), 0);
        EXPECT_GT(dc->endDocument(), 0);
    }
    EXPECT_FALSE(CupsLoaded()) << "a PDF job loaded libcups";

    // A server that is not there gives no context, at once.
    const CupsServerSetting server((folder.path() / "no-server.sock").string());
    EXPECT_EQ(CreatePrinterDC("cups", "Printer", "DEFAULT"), nullptr);
    EXPECT_TRUE(CupsLoaded());
    EXPECT_EQ(folder.files(), std::vector<std::string>{"TALLYJAR.PDF"}); // nothing beside the data
}

} // namespace
} // namespace plat::print::test
