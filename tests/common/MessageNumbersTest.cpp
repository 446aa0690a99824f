// Every message number the programs show has its text: each call of ShowError, AskOkCancel and
// ShowInfo in the application's sources is read, its number found (a literal or a named constant), and
// the box it would show checked.
#include "common/MessageTable.h"
#include "platform/tests/support/SourceFolder.h"
#include "values/AmountText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tjr {
namespace {

namespace fs = std::filesystem;

// Only these folders are scanned, so a call in a folder missing from this list goes unchecked.
const char* const kApplicationFolders[] = {"values", "store",      "common",      "resources", "state",
                                           "entry",  "supervisor", "shell",       "register",  "memorized",
                                           "goals",  "admin",      "accessories", "install"};

struct SourceFile {
    std::string name;
    std::string text;
};

std::vector<SourceFile> ApplicationSources() {
    std::vector<SourceFile> files;
    for (const char* folder : kApplicationFolders) {
        const fs::path dir = plat::testing::SourceFolder() / folder;
        // A folder that is not there is passed over without a failure; the count of calls at the
        // end of the test catches a scan that found next to nothing.
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::ostringstream text;
            text << in.rdbuf();
            files.push_back({fs::relative(entry.path(), plat::testing::SourceFolder()).string(), text.str()});
        }
    }
    return files;
}

// Every `NAME = number;` of the sources: the named constants a call may give.
std::map<std::string, int> NamedNumbers(const std::vector<SourceFile>& files) {
    std::map<std::string, int> numbers;
    // Takes plain decimal numbers followed by a semicolon: `kName = 15;` gives kName the value 15,
    // while a hexadecimal value, a sum or an enumerator ending in a comma is not picked up. Names
    // are kept without their scope, so of two definitions with the same name the one read last
    // counts.
    const std::regex definition(R"((\w+)\s*=\s*(\d+)\s*;)");
    for (const SourceFile& file : files) {
        for (std::sregex_iterator m(file.text.begin(), file.text.end(), definition), end; m != end; ++m)
            numbers[(*m)[1]] = std::stoi((*m)[2]);
    }
    return numbers;
}

BoxKind KindOf(const std::string& routine) {
    if (routine == "ShowError") return BoxKind::Error;
    if (routine == "AskOkCancel") return BoxKind::Question;
    // The call pattern lets just three routine names through, so what is left here is ShowInfo.
    return BoxKind::Information;
}

void ExpectText(BoxKind kind, int code, const std::string& where) {
    if (code == 0) return; // the prepared caption and text
    const BoxContent box = BoxFor(kind, code);
    // BoxFor shows a number without a text as "Message 24", so a text that begins this way counts
    // as missing, like an empty one.
    EXPECT_FALSE(box.text.empty() || box.text.starts_with("Message ")) << where << ": message " << code;
}

TEST(MessageNumbers, EveryNumberAProgramShowsHasItsText) {
    const std::vector<SourceFile> files = ApplicationSources();
    const std::map<std::string, int> named = NamedNumbers(files);
    // Matches a call with a single argument made of letters, digits, underscores and dots. A
    // declaration such as `ShowError(int code)` does not match, because of the space between its
    // two words.
    const std::regex call(R"(\b(ShowError|AskOkCancel|ShowInfo)\(\s*([\w.]+)\s*\))");
    int calls = 0;
    for (const SourceFile& file : files) {
        if (file.name.starts_with("common/MessageBoxes")) continue;
        for (std::sregex_iterator m(file.text.begin(), file.text.end(), call), end; m != end; ++m) {
            const std::string routine = (*m)[1];
            const std::string argument = (*m)[2];
            const std::string where = file.name + " " + routine + "(" + argument + ")";
            ++calls;
            // This value is known only at run time, so no constant can be looked up for it.
            if (argument == "reading.error") continue; // the amount reader's numbers, checked below
            if (std::isdigit(static_cast<unsigned char>(argument[0]))) {
                ExpectText(KindOf(routine), std::stoi(argument), where);
            } else if (auto found = named.find(argument); found != named.end()) {
                ExpectText(KindOf(routine), found->second, where);
            } else {
                // Reached when the argument is a name that no `NAME = number;` defines, such as a
                // variable; it fails rather than leave the call unchecked.
                ADD_FAILURE() << where << ": the message number cannot be told from the source";
            }
        }
    }
    // Without this, a scan that found no sources would pass with nothing checked.
    EXPECT_GT(calls, 5) << "the scan found too few calls: are the sources at "
                        << plat::testing::SourceFolder() << "?";
    for (int code : {kAmountBlank, kAmountNotANumber, kAmountNegative, kAmountTooLarge})
        ExpectText(BoxKind::Error, code, "the amount reader");
}

} // namespace
} // namespace tjr
