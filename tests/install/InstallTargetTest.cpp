// The target directory as typed, the names the installer accepts, and the Program Manager commands.
#include "install/InstallTarget.h"

#include <gtest/gtest.h>

namespace tjr::install {
namespace {

TEST(NormaliseTargetDir, TrimsUpperCasesAndDropsTrailingBackslashes) {
    struct Case {
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"c:\\tjr", "C:\\TJR"},
        {"  d:\\kids  ", "D:\\KIDS"},
        {"c:\\tjr\\", "C:\\TJR"},
        {"c:\\tjr\\\\", "C:\\TJR"},
        {"C:\\", "C:"},
        {"c:\\äb", "C:\\äB"},
        {"e:\\Sub\\Dir", "E:\\SUB\\DIR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormaliseTargetDir(c.typed), c.expected) << c.typed;
}

TEST(IsAcceptableTargetName, FollowsTheDriveLengthAndCharacterRules) {
    struct Case {
        const char* name; // trimmed and upper-cased, as the OK button checks it
        bool accepted;
    };
    const Case cases[] = {
        {"C:\\TJR", true},
        {"D:\\KIDS", true},
        {"F:\\A\\B", true},
        {"C:\\", true},           // the root
        {"C:\\TJR\\", true},      // a trailing backslash names the same folder
        {"C:\\TALLYJAR", true},   // a part of 8 characters
        {"C:\\TALLYJARS", false}, // 9
        {"C:\\TJR\\TALLYJARS", false},
        {"C:", false}, // two characters
        {"A:\\TJR", false},
        {"B:\\TJR", false},
        {"G:\\TJR", false},
        {"C:TJR", false},
        {"CC\\TJR", false},
        {"C:\\A\\\\B", false}, // an empty part
        {"C:\\.", false},
        {"C:\\..", false},
        {"C:\\TJR\\..", false},
        {"C:\\TJR\\..\\X", false},
        {"C:\\MY DIR", false}, // a space
        {"C:\\A(B", false},    // characters that delimit a command
        {"C:\\A)B", false},
        {"C:\\A,B", false},
        {"C:\\A[B", false},
        {"C:\\A]B", false},
        {"C:\\A\"B", false},
        {"C:\\A*B", false}, // characters DOS names cannot hold
        {"C:\\A?B", false},
        {"C:\\A:B", false},
        {"C:\\A/B", false},
        {"C:\\A;B", false},
        {"C:\\A|B", false},
        {"C:\\A\tB", false},
        {"C:\\A_B-1~", true}, // others DOS names hold
        {"C:\\A$B!#&", true},
        {"C:\\A.B", true},
        {"C:\\ÄB", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAcceptableTargetName(c.name), c.accepted) << c.name;
}

TEST(PathIn, PutsOneBackslashBetweenFolderAndName) {
    EXPECT_EQ(PathIn("C:\\TJR", "KIDSDATA.TJR"), "C:\\TJR\\KIDSDATA.TJR");
    // A bare drive is what NormaliseTargetDir leaves of a root. Without the added backslash the
    // result would be C:KIDSDATA.TJR, which DOS takes as relative to the current directory of that
    // drive.
    EXPECT_EQ(PathIn("C:", "KIDSDATA.TJR"), "C:\\KIDSDATA.TJR");
    EXPECT_EQ(PathIn("A:", "TJR.EXE"), "A:\\TJR.EXE");
    EXPECT_EQ(PathIn(NormaliseTargetDir("c:\\tjr\\"), "KIDSDATA.TJR"), "C:\\TJR\\KIDSDATA.TJR");
}

// The group has to exist before it can be shown or receive an item, so the whole list is compared,
// order included.
TEST(ProgmanCommands, CreateShowAndAddInThatOrder) {
    const std::vector<std::string> expected = {"[CreateGroup(main)]", "[ShowGroup(1)]",
                                               "[AddItem(C:\\TJR\\tjr.exe,Tallyjar)]"};
    EXPECT_EQ(ProgmanCommands("C:\\TJR"), expected);
    // The item is the last command, so back() is enough to check how the folder enters the path.
    EXPECT_EQ(ProgmanCommands(NormaliseTargetDir("C:\\")).back(), "[AddItem(C:\\tjr.exe,Tallyjar)]");
    EXPECT_EQ(ProgmanCommands(NormaliseTargetDir("d:\\kids\\")).back(),
              "[AddItem(D:\\KIDS\\tjr.exe,Tallyjar)]");
}

} // namespace
} // namespace tjr::install
