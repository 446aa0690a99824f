// The register screen of account 1 with savings goals, for the tests of the goals list and the goal
// editor: the goals are given to the account's slot before the register opens, and read back from the
// working copy, where the list and the editor change them.
#pragma once

#include "tests/register/RegisterScreenFixture.h"

#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "state/AccountData.h"

#include <string>
#include <vector>

namespace tjr::testing {

struct GivenGoal {
    std::string description;
    ShortDate date;
    Amount amount = 1000;
};

class GoalsScreenTest : public RegisterScreenTest {
protected:
    void giveGoals(const std::vector<GivenGoal>& goals) {
        account().goalCount = 0;
        for (const GivenGoal& g : goals) {
            GoalEntry& goal = account().goal(++account().goalCount);
            goal = GoalEntry{};
            goal.description = PaddedDescription(g.description);
            goal.date = g.date;
            goal.amount = g.amount;
        }
    }
    // Ten goals, one a month from January 2027 on: "Goal 1".."Goal 10".
    void giveTenGoals() {
        std::vector<GivenGoal> goals;
        for (int g = 1; g <= 10; ++g)
            goals.push_back({"Goal " + std::to_string(g), {27, std::uint8_t(g), 1}});
        giveGoals(goals);
    }

    // The descriptions of the working copy's goals in slot order, without their padding.
    std::vector<std::string> goalDescriptions() const {
        std::vector<std::string> all;
        for (int g = 1; g <= workingCopy.goalCount; ++g) {
            std::string d = workingCopy.goal(g).description.padded();
            all.push_back(d.erase(d.find_last_not_of(' ') + 1));
        }
        return all;
    }

    static plat::Wnd active() { return plat::GetActiveWindow(); }
    static plat::Wnd control(int id) { return plat::GetControl(active(), id); }
    static void press(plat::frontend::InputSink& s, int key) {
        s.key(key, true);
        s.key(key, false);
    }
    // The next time the program waits, a click on the active window's control `id`.
    void whenIdleClickControl(int id) {
        whenIdleClick([id] { return control(id); });
    }
};

} // namespace tjr::testing
