// The rules of the house about who includes what, read from the sources:
// - the application reaches the platform only through its API (platform/api/);
// - store/ and common/, which the installer links too, include nothing of the program's screens;
// - the program's state header includes nothing of the screens, so they share it without a loop.
#include "platform/tests/support/SourceFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kScreenFolders = {"shell/", "register/",    "memorized/", "goals/",
                                                 "admin/", "accessories/", "resources/", "install/"};

struct Include {
    std::string file; // relative to the source root
    std::string header;
};

std::vector<Include> IncludesOf(const fs::path& path) {
    std::vector<Include> includes;
    std::ifstream in(path);
    const std::regex directive(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, m, directive))
            includes.push_back({fs::relative(path, plat::testing::SourceFolder()).string(), m[1]});
    }
    return includes;
}

std::vector<Include> IncludesUnder(const std::vector<std::string>& folders) {
    std::vector<Include> includes;
    for (const std::string& folder : folders) {
        const fs::path dir = plat::testing::SourceFolder() / folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            for (Include& include : IncludesOf(entry.path()))
                includes.push_back(std::move(include));
        }
    }
    return includes;
}

bool InScreens(const std::string& header) {
    for (const std::string& folder : kScreenFolders)
        if (header.starts_with(folder)) return true;
    return false;
}

TEST(IncludeRules, TheApplicationUsesOnlyThePlatformsApi) {
    std::vector<std::string> folders = kScreenFolders;
    folders.insert(folders.end(), {"store/", "common/"});
    const std::vector<Include> includes = IncludesUnder(folders);
    ASSERT_GT(includes.size(), 50u) << "too few includes found under " << plat::testing::SourceFolder();
    for (const Include& include : includes) {
        if (include.header.starts_with("platform/")) {
            EXPECT_TRUE(include.header.starts_with("platform/api/"))
                << include.file << " includes " << include.header;
        }
    }
}

TEST(IncludeRules, StoreAndCommonIncludeNothingOfTheScreens) {
    for (const Include& include : IncludesUnder({"store/", "common/"}))
        EXPECT_FALSE(InScreens(include.header)) << include.file << " includes " << include.header;
}

TEST(IncludeRules, TheProgramStateIncludesNothingOfTheScreens) {
    const std::vector<Include> includes = IncludesOf(plat::testing::SourceFolder() / "shell/ProgramState.h");
    ASSERT_FALSE(includes.empty());
    for (const Include& include : includes)
        EXPECT_FALSE(InScreens(include.header)) << "shell/ProgramState.h includes " << include.header;
}

} // namespace
