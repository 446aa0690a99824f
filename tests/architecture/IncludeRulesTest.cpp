// The rules of the house about who includes what, read from the sources:
// - the application reaches the platform only through its API (platform/api/);
// - the application's folders stand in layers, and a folder includes only its own layer and those below
//   it, so no two folders include each other, directly or through others;
#include "platform/tests/support/SourceFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The application's folders, bottom to top.
const std::vector<std::vector<std::string>> kLayers = {
    {"values"},    // amounts, dates and texts, and their pure conversions
    {"store"},     // the records and the bytes of the data file; it shows nothing
    {"common"},    // the services that show things: message boxes, the dialog runner, the data file routines
    {"resources"}, // menus, dialog templates and pictures
    {"state"},     // the program's state and account data, shared by every screen, and the screen interface
    {"entry"},     // what the entry dialogs share (the date spinner, the fields, the lower band, the buttons)
                   // and the one list dialog of the memorized transactions and the goals
    {"registerview"}, // the register's layout, running balances, painting and view, which other screens
                      // refresh
    {"accessories"},  // the About box, the month calendar and the Calculator's button
    {"goals"},        // the goals list and editor, the graph and the printed report
    {"supervisor"},   // supervisor mode, the menu bar that follows it, the password prompts
    {"admin"},        // the administration dialogs
    {"memorized"},    // memorized transactions: their catch-up, list and editor
    {"register"},     // the register screen: its commands, toolbar, transaction dialog and recall list
    {"mainmenu"},     // the main menu screen
    {"mainwindow"},   // the main window, which holds the screen of the current mode, and the shutdown
    {"shell"},        // the entry point: start-up, which creates the screens and wires them, and the loop
    {"install"},      // the installer's own program
    {"export"},       // tjr-export, which reads a data file and writes its data out
};

// What the installer never includes: the program's own folders above the common library.
const std::vector<std::string> kProgramFolders = {"state/",    "entry/",      "registerview/", "accessories/",
                                                  "goals/",    "supervisor/", "admin/",        "memorized/",
                                                  "register/", "mainmenu/",   "mainwindow/",   "shell/"};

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

bool InProgram(const std::string& header) {
    for (const std::string& folder : kProgramFolders)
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
    EXPECT_LT(LayerOf("common/MessageBoxes.h"), LayerOf("state/ProgramState.h"));
    EXPECT_LT(LayerOf("state/ProgramState.h"), LayerOf("entry/DateSpinner.h"));
    EXPECT_LT(LayerOf("entry/DateSpinner.h"), LayerOf("accessories/Calendar.h"));
    EXPECT_LT(LayerOf("goals/GoalsList.h"), LayerOf("register/RegisterScreen.h"));
    EXPECT_LT(LayerOf("registerview/RegisterView.h"), LayerOf("memorized/MemorizedList.h"));
    EXPECT_LT(LayerOf("memorized/MemorizedList.h"), LayerOf("register/RegisterScreen.h"));
    EXPECT_LT(LayerOf("register/RegisterScreen.h"), LayerOf("mainmenu/MainMenuScreen.h"));
    EXPECT_LT(LayerOf("mainmenu/MainMenuScreen.h"), LayerOf("mainwindow/MainWindow.h"));
    EXPECT_LT(LayerOf("mainwindow/MainWindow.h"), LayerOf("shell/ProgramMain.cpp"));
    EXPECT_EQ(LayerOf("tests/store/FileBytes.h"), -1);
    EXPECT_EQ(LayerOf("storehouse/X.h"), -1) << "a folder is matched whole, not by its first letters";
}

// The installer and the export stand on the common library alone, beside the program.
TEST(IncludeRules, TheInstallerAndTheExportIncludeNothingOfTheProgram) {
    for (const Include& include : IncludesUnder({"install/", "export/"}))
        EXPECT_FALSE(InProgram(include.header)) << include.file << " includes " << include.header;
    for (const Include& include : IncludesUnder({"export/"}))
        EXPECT_FALSE(include.header.starts_with("install/"))
            << include.file << " includes " << include.header;
}

} // namespace
