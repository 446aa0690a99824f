#include "admin/AccountNames.h"

#include <gtest/gtest.h>
#include <memory>
#include <string_view>

namespace tjr {
namespace {

struct NamePair {
    std::string_view a;
    std::string_view b;
    bool same;
};

// Only a..z are folded: every other byte, spaces and accented letters included, must match exactly.
TEST(SameAccountName, IgnoresTheCaseOfAtoZOnly) {
    const NamePair cases[] = {
        {"Ann", "ANN", true},
        {"ann lee", "Ann Lee", true},
        {"Ann", "Ann ", false},          // a trailing space makes another name
        {" Ann", "Ann", false},          // so does a leading one
        {"Ann", "An", false},            // the whole names are compared
        {"a[", "A{", false},             // '[' and '{' differ only in the case bit, yet are not letters
        {"\xC9mile", "\xE9mile", false}, // letters beyond z keep their case
        {"Bo2", "BO2", true},
        {"", "", true},
    };
    for (const NamePair& c : cases) {
        EXPECT_EQ(SameAccountName(c.a, c.b), c.same) << '"' << c.a << "\" and \"" << c.b << '"';
        EXPECT_EQ(SameAccountName(c.b, c.a), c.same) << '"' << c.b << "\" and \"" << c.a << '"';
    }
}

class AccountNamedTest : public testing::Test {
protected:
    void SetUp() override {
        image->header.accountCount = 3;
        image->account(1).name.assign("Ann");
        image->account(2).name.assign("Bob");
        image->account(3).name.assign("Cy");
        image->account(4).name.assign("Dee"); // beyond the count: not an account
    }
    std::unique_ptr<DataImage> image = std::make_unique<DataImage>();
};

TEST_F(AccountNamedTest, FindsTheAccountWithThatNameInAnyCase) {
    EXPECT_EQ(AccountNamed(*image, "bob"), 2);
    EXPECT_EQ(AccountNamed(*image, "CY"), 3);
    EXPECT_EQ(AccountNamed(*image, "Bob "), 0);
    EXPECT_EQ(AccountNamed(*image, "Dee"), 0);
}

// Renaming skips the account itself, so it may take its own name in another case but not another's.
TEST_F(AccountNamedTest, SkipsTheAccountBeingRenamed) {
    EXPECT_EQ(AccountNamed(*image, "BOB", 2), 0);
    EXPECT_EQ(AccountNamed(*image, "ann", 2), 1);
}

} // namespace
} // namespace tjr
