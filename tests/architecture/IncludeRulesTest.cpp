// The rules of the house about who includes what, read from the sources:
// - the application reaches the platform only through its API (platform/api/);
// - the application's folders stand in layers, and a folder includes only its own layer and those below
//   it, so no two folders include each other, directly or through others;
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

// The application's folders, bottom to top. The screens, the main window and the program's entry point
// still share the top layer with each other.
const std::vector<std::vector<std::string>> kLayers = {
    {"values"},    // amounts, dates and texts, and their pure conversions
    {"store"},     // the records and the bytes of the data file; it shows nothing
    {"common"},    // the services that show things: message boxes, the dialog runner, the data file routines
    {"resources"}, // menus, dialog templates and pictures
    {"shell", "register", "memorized", "goals", "admin", "accessories"},
    {"install"}, // the installer's own program
};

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

std::vector<std::string> AllLayerFolders() {
    std::vector<std::string> folders;
    for (const auto& layer : kLayers)
        for (const std::string& folder : layer)
            folders.push_back(folder + "/");
    return folders;
}

// The layer of the folder a path starts with; -1 for a path outside the application's folders.
int LayerOf(const std::string& path) {
    for (std::size_t i = 0; i < kLayers.size(); ++i)
        for (const std::string& folder : kLayers[i])
            if (path.starts_with(folder + "/")) return int(i);
    return -1;
}

bool InScreens(const std::string& header) {
    for (const std::string& folder : kScreenFolders)
        if (header.starts_with(folder)) return true;
    return false;
}

TEST(IncludeRules, TheApplicationUsesOnlyThePlatformsApi) {
    const std::vector<Include> includes = IncludesUnder(AllLayerFolders());
    ASSERT_GT(includes.size(), 50u) << "too few includes found under " << plat::testing::SourceFolder();
    for (const Include& include : includes) {
        if (include.header.starts_with("platform/")) {
            EXPECT_TRUE(include.header.starts_with("platform/api/"))
                << include.file << " includes " << include.header;
        }
    }
}

TEST(IncludeRules, EachFolderIncludesOnlyItsOwnLayerAndThoseBelow) {
    const std::vector<Include> includes = IncludesUnder(AllLayerFolders());
    ASSERT_GT(includes.size(), 50u) << "too few includes found under " << plat::testing::SourceFolder();
    for (const Include& include : includes) {
        if (include.header.starts_with("platform/api/")) continue;
        const int from = LayerOf(include.file);
        const int to = LayerOf(include.header);
        EXPECT_NE(to, -1) << include.file << " includes " << include.header << ", which is in no layer";
        EXPECT_LE(to, from) << include.file << " includes " << include.header << " from a layer above";
    }
}

// The layer rule itself, on a made-up include of each kind.
TEST(IncludeRules, TheLayersTellAboveFromBelow) {
    EXPECT_LT(LayerOf("values/Dates.h"), LayerOf("store/DataFile.h"));
    EXPECT_LT(LayerOf("store/DataFile.h"), LayerOf("common/MessageBoxes.h"));
    EXPECT_LT(LayerOf("common/MessageBoxes.h"), LayerOf("register/RegisterScreen.h"));
    EXPECT_EQ(LayerOf("tests/store/FileBytes.h"), -1);
    EXPECT_EQ(LayerOf("storehouse/X.h"), -1) << "a folder is matched whole, not by its first letters";
}

TEST(IncludeRules, TheInstallerIncludesNothingOfTheScreens) {
    for (const Include& include : IncludesUnder({"install/"})) {
        if (include.header.starts_with("install/") || include.header.starts_with("resources/")) continue;
        EXPECT_FALSE(InScreens(include.header)) << include.file << " includes " << include.header;
    }
}

TEST(IncludeRules, TheProgramStateIncludesNothingOfTheScreens) {
    const std::vector<Include> includes = IncludesOf(plat::testing::SourceFolder() / "shell/ProgramState.h");
    ASSERT_FALSE(includes.empty());
    for (const Include& include : includes)
        EXPECT_FALSE(InScreens(include.header)) << "shell/ProgramState.h includes " << include.header;
}

} // namespace
