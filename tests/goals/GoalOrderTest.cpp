// The goals stay in the order of their dates: a new goal goes after every goal of its date or an
// earlier one, an edit that keeps its date keeps its slot whatever else changed, and no two goals
// share a description when the letters a to z are taken as A to Z.
#include "goals/GoalOrder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tjr {
namespace {

struct Dated {
    std::string description;
    ShortDate date;
};

GoalEntry Goal(const std::string& description, ShortDate date, Amount amount = 1000) {
    GoalEntry g{};
    g.description = PaddedDescription(description);
    g.date = date;
    g.amount = amount;
    return g;
}

std::unique_ptr<AccountRecord> AccountWith(const std::vector<Dated>& goals) {
    auto account = std::make_unique<AccountRecord>();
    *account = AccountRecord{};
    for (const Dated& d : goals)
        account->goal(++account->goalCount) = Goal(d.description, d.date);
    return account;
}

// The descriptions in slot order, without their padding.
std::vector<std::string> Descriptions(const AccountRecord& account) {
    std::vector<std::string> all;
    for (int slot = 1; slot <= account.goalCount; ++slot) {
        std::string d = account.goal(slot).description.padded();
        all.push_back(d.erase(d.find_last_not_of(' ') + 1));
    }
    return all;
}

constexpr ShortDate kMarch{27, 3, 1};
constexpr ShortDate kApril{27, 4, 1};
constexpr ShortDate kMay{27, 5, 1};
constexpr ShortDate kDecember99{99, 12, 31}; // 1999: before every date of the 2000s

const std::vector<Dated> kThreeInApril = {
    {"Ball", kMarch}, {"Kite", kApril}, {"Yoyo", kApril}, {"Zoo", kMay}};

struct StoreCase {
    const char* what;
    std::vector<Dated> before;
    int editedSlot; // 0: a new goal
    Dated goal;
    int expectedSlot;
    std::vector<std::string> after;
};

TEST(StoreGoal, PlacesByDateAfterEveryGoalOfTheSameDate) {
    const StoreCase cases[] = {
        {"the first goal", {}, 0, {"Bike", kApril}, 1, {"Bike"}},
        {"dated like two others: after them",
         kThreeInApril,
         0,
         {"Bike", kApril},
         4,
         {"Ball", "Kite", "Yoyo", "Bike", "Zoo"}},
        {"before all: line 1",
         kThreeInApril,
         0,
         {"Bike", {27, 2, 28}},
         1,
         {"Bike", "Ball", "Kite", "Yoyo", "Zoo"}},
        {"1999 orders before 2027",
         kThreeInApril,
         0,
         {"Bike", kDecember99},
         1,
         {"Bike", "Ball", "Kite", "Yoyo", "Zoo"}},
        {"after all", kThreeInApril, 0, {"Bike", {27, 5, 2}}, 5, {"Ball", "Kite", "Yoyo", "Zoo", "Bike"}},
        {"an edit of the description only keeps its slot, though it would sort elsewhere",
         kThreeInApril,
         2,
         {"Aardvark", kApril},
         2,
         {"Ball", "Aardvark", "Yoyo", "Zoo"}},
        {"the first of two same-dated goals keeps its slot",
         kThreeInApril,
         2,
         {"Kite", kApril},
         2,
         {"Ball", "Kite", "Yoyo", "Zoo"}},
        {"a changed date moves it after the goals of its new date",
         kThreeInApril,
         1,
         {"Ball", kApril},
         3,
         {"Kite", "Yoyo", "Ball", "Zoo"}},
        {"a changed date moves it before all",
         kThreeInApril,
         4,
         {"Zoo", {27, 1, 1}},
         1,
         {"Zoo", "Ball", "Kite", "Yoyo"}},
        {"a day later, still among its neighbours",
         kThreeInApril,
         2,
         {"Kite", {27, 4, 2}},
         3,
         {"Ball", "Yoyo", "Kite", "Zoo"}},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto account = AccountWith(c.before);
        const GoalEntry stored = Goal(c.goal.description, c.goal.date, 4321);
        EXPECT_EQ(StoreGoal(*account, stored, c.editedSlot), c.expectedSlot);
        EXPECT_EQ(Descriptions(*account), c.after);
        EXPECT_EQ(std::memcmp(&account->goal(c.expectedSlot), &stored, sizeof(GoalEntry)), 0);
    }
}

TEST(RemoveGoal, TheLaterGoalsMoveDownOne) {
    auto account = AccountWith(kThreeInApril);
    RemoveGoal(*account, 2);
    EXPECT_EQ(Descriptions(*account), (std::vector<std::string>{"Ball", "Yoyo", "Zoo"}));
    RemoveGoal(*account, 3);
    EXPECT_EQ(Descriptions(*account), (std::vector<std::string>{"Ball", "Yoyo"}));
}

struct TakenCase {
    const char* description;
    int editedSlot;
    bool taken;
};

TEST(GoalDescriptionTaken, ComparesAToZWithoutCaseAndExceptsTheEditedGoal) {
    const auto account = AccountWith({{"Bike", kMarch}, {"Caf\xe9 trip", kApril}, {"Kite", kMay}});
    const TakenCase cases[] = {
        {"Bike", 0, true},          {"bIKE", 0, true},
        {"Bike   ", 0, true}, // trailing blanks are the padding
        {" Bike", 0, false},        {"Bikes", 0, false},
        {"BIKE", 1, false},         // the edited goal keeps its own description, in any case
        {"bike", 3, true},          // another goal's description
        {"CAF\xc9 TRIP", 0, false}, // letters beyond a..z keep their case
        {"CAF\xe9 TRIP", 0, true},
    };
    for (const TakenCase& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(GoalDescriptionTaken(*account, PaddedDescription(c.description), c.editedSlot), c.taken);
    }
}

} // namespace
} // namespace tjr
