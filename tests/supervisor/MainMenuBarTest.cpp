// The main menu bar follows the supervisor password and supervisor mode at every refresh.
#include "platform/tests/wm/SessionFixture.h"

#include "resources/Menus.h"
#include "state/AccountData.h"
#include "state/ProgramState.h"
#include "supervisor/Supervisor.h"

#include <optional>
#include <string>

namespace tjr {
namespace {

using plat::MenuItemState;

struct BarState {
    bool supervisorPassword;
    bool supervisorModeOn;
    int accounts;
    bool supervisorItem;
    MenuItemState administration;
    MenuItemState newAccount;
    MenuItemState accountAdmin;
};

class MainMenuBarTest : public plat::testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        dataImage = DataImage{};
        program.mainWindow = makeWindow("Tallyjar", plat::Rect::fromSize(5, 5, 630, 400));
        program.mainMenu = plat::LoadMenu(MainMenuTemplate());
        program.supervisorItemShown = true; // the template holds the item
        program.supervisorMode = false;
    }

    void refreshIn(const BarState& s) {
        dataImage.header.supervisorPassword.assign(s.supervisorPassword ? "MOM " : "    ");
        program.supervisorMode = s.supervisorModeOn;
        dataImage.header.accountCount = std::uint8_t(s.accounts);
        RefreshMainMenu();
    }

    // Checks the bar against the expected state; the position of each item follows from the
    // Supervisor item's presence.
    void expectBar(const BarState& s) {
        SCOPED_TRACE(std::string("password ") + (s.supervisorPassword ? "set" : "blank") + ", mode " +
                     (s.supervisorModeOn ? "on" : "off") + ", " + std::to_string(s.accounts) + " accounts");
        EXPECT_EQ(plat::GetWindowMenu(program.mainWindow), program.mainMenu);
        EXPECT_EQ(program.supervisorItemShown, s.supervisorItem);
        int admin = s.supervisorItem ? 1 : 0;
        ASSERT_EQ(plat::GetMenuItemCount(program.mainMenu), admin + 2);
        if (s.supervisorItem) {
            std::optional<plat::MenuItemInfo> item = plat::GetMenuItem(program.mainMenu, 0);
            ASSERT_TRUE(item);
            EXPECT_EQ(item->text, "&Supervisor");
            EXPECT_EQ(item->id, cmd::Supervisor);
            EXPECT_EQ(item->state, MenuItemState::Enabled);
        }
        EXPECT_EQ(plat::GetMenuItemText(program.mainMenu, admin), "&Administration");
        EXPECT_EQ(plat::GetMenuItemState(program.mainMenu, admin), s.administration);
        EXPECT_EQ(plat::GetMenuItemText(program.mainMenu, admin + 1), "&Help");
        EXPECT_EQ(plat::GetMenuItemState(program.mainMenu, admin + 1), MenuItemState::Enabled);
        plat::Menu popup = plat::GetSubMenu(program.mainMenu, admin);
        EXPECT_EQ(plat::GetMenuItemState(popup, 0), s.newAccount);
        EXPECT_EQ(plat::GetMenuItemState(popup, 1), s.accountAdmin);
        EXPECT_EQ(plat::GetMenuItemState(popup, 2), MenuItemState::Enabled); // Passwords and Permissions
        EXPECT_EQ(plat::GetMenuItemState(popup, 4), MenuItemState::Enabled); // Program Options
    }
};

constexpr MenuItemState kOn = MenuItemState::Enabled;
constexpr MenuItemState kGray = MenuItemState::Grayed;

// One run through the states in an order that inserts and deletes the Supervisor item more than once,
// so that an item added twice or a popup left grayed from the refresh before shows.
TEST_F(MainMenuBarTest, FollowsThePasswordAndSupervisorModeAtEachRefresh) {
    const BarState states[] = {
        // password, mode, accounts -> Supervisor item, Administration, 310, 320
        {false, false, 3, false, kOn, kOn, kOn},   {true, false, 3, true, kGray, kOn, kOn},
        {true, true, 3, true, kOn, kOn, kOn},      {false, true, 3, false, kOn, kOn, kOn},
        {true, false, 6, true, kGray, kGray, kOn}, {true, false, 6, true, kGray, kGray, kOn},
        {true, true, 6, true, kOn, kGray, kOn},    {true, true, 0, true, kOn, kOn, kGray},
        {false, false, 0, false, kOn, kOn, kGray}, {false, false, 0, false, kOn, kOn, kGray},
        {false, true, 1, false, kOn, kOn, kOn},    {true, true, 1, true, kOn, kOn, kOn},
    };
    for (const BarState& s : states) {
        refreshIn(s);
        expectBar(s);
    }
}

} // namespace
} // namespace tjr
