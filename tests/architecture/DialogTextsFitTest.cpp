// Every text of every dialog template shows whole in its control, in our system font: the templates were
// laid out for a narrower one, and a clipped label or button is the first thing a user notices.
#include "install/InstallDialogs.h"
#include "platform/controls/TextFit.h"
#include "platform/tests/support/SourceFolder.h"
#include "platform/tests/wm/SessionFixture.h"
#include "resources/DialogTemplates.h"
#include "resources/Pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace tjr {
namespace {

// The program's templates and the installer's, which lives apart from the program's screens.
std::vector<plat::DialogTemplate> EveryDialogTemplate() {
    std::vector<plat::DialogTemplate> all = AllDialogTemplates();
    for (plat::DialogTemplate& t : install::InstallerDialogTemplates())
        all.push_back(std::move(t));
    return all;
}

class DialogTextsFitTest : public plat::testing::SessionTest {
protected:
    static void SetUpTestSuite() { RegisterTallyjarPictures(); }
};

TEST_F(DialogTextsFitTest, EveryTextShowsWholeInItsControl) {
    for (const plat::DialogTemplate& t : EveryDialogTemplate()) {
        SCOPED_TRACE(t.name);
        plat::Wnd dialog = plat::CreateDialog(
            t, plat::Wnd{}, [](plat::Wnd, plat::MessageId, std::uintptr_t, std::intptr_t) { return false; });
        ASSERT_TRUE(dialog);
        for (plat::Wnd control : plat::GetChildren(dialog)) {
            std::optional<std::string> overflow = plat::controls::TextOverflow(control);
            EXPECT_FALSE(overflow) << "control " << plat::GetControlId(control) << ": " << *overflow;
        }
        plat::DestroyWindow(dialog);
    }
}

// The check itself, on texts that are known to be cut: a long push-button label, a word wider than its
// static, wrapped lines taller than their static, a check box text beside its mark.
TEST_F(DialogTextsFitTest, CutTextsAreNamed) {
    plat::DialogTemplate t;
    t.name = "CUT";
    t.cx = 200;
    t.cy = 100;
    namespace cc = plat::controlclass;
    t.items = {
        {cc::Button, "Cancel Supervisor Password Change", 1, 4, 4, 60, 14, plat::buttonstyle::PushButton},
        {cc::Static, "Description", 2, 4, 20, 38, 9, plat::staticstyle::Right},
        {cc::Static, "Type the new password again", 3, 4, 32, 60, 9, plat::staticstyle::Left},
        {cc::Button, "Show the balance", 4, 4, 44, 40, 10, plat::buttonstyle::CheckBox},
        {cc::Static, "Two words", 5, 4, 60, 60, 9, plat::staticstyle::Center},
    };
    plat::Wnd dialog = plat::CreateDialog(
        t, plat::Wnd{}, [](plat::Wnd, plat::MessageId, std::uintptr_t, std::intptr_t) { return false; });
    ASSERT_TRUE(dialog);
    for (int id : {1, 2, 3, 4}) {
        std::optional<std::string> overflow = plat::controls::TextOverflow(plat::GetControl(dialog, id));
        EXPECT_TRUE(overflow) << "control " << id << " was not found cut";
    }
    EXPECT_FALSE(plat::controls::TextOverflow(plat::GetControl(dialog, 5)));
    EXPECT_NE(plat::controls::TextOverflow(plat::GetControl(dialog, 2)).value_or("").find("\"Description\""),
              std::string::npos);
}

// A template added to the program but not to the list would escape the check above.
TEST(DialogTemplatesListed, EveryTemplateOfTheSourcesIsListed) {
    std::set<std::string> listed;
    for (const plat::DialogTemplate& t : EveryDialogTemplate())
        listed.insert(t.name);
    const std::regex made(R"(ModalDialogTemplate\(\s*"([A-Z_]+)\")");
    int found = 0;
    for (const char* folder : {"resources", "install"}) {
        std::filesystem::path dir = plat::testing::SourceFolder() / folder;
        if (!std::filesystem::exists(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            std::string source = text.str();
            for (std::sregex_iterator m(source.begin(), source.end(), made), end; m != end; ++m) {
                ++found;
                EXPECT_TRUE(listed.count((*m)[1])) << (*m)[1] << " in " << entry.path().filename();
            }
        }
    }
    EXPECT_GE(found, int(listed.size()));
}

} // namespace
} // namespace tjr
