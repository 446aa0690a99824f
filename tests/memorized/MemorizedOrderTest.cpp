// The memorized transactions stay in the order of their descriptions, a..z taken as A..Z: a new one
// goes after every one that orders before it or equals it, an edit moves only when its description's
// order changes, and a removal closes the gap.
#include "memorized/MemorizedOrder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tjr {
namespace {

MemorizedEntry Memorized(const std::string& description, Amount amount = 100) {
    MemorizedEntry m{};
    m.kind = kDeposit;
    m.description = PaddedDescription(description);
    m.amount = amount;
    return m;
}

std::unique_ptr<AccountRecord> AccountWith(const std::vector<std::string>& descriptions) {
    auto account = std::make_unique<AccountRecord>();
    *account = AccountRecord{};
    for (const std::string& d : descriptions)
        account->memorizedEntry(++account->memorizedCount) = Memorized(d, Amount(account->memorizedCount));
    return account;
}

// The descriptions in slot order, without their padding.
std::vector<std::string> Descriptions(const AccountRecord& account) {
    std::vector<std::string> all;
    for (int slot = 1; slot <= account.memorizedCount; ++slot) {
        std::string d = account.memorizedEntry(slot).description.padded();
        all.push_back(d.erase(d.find_last_not_of(' ') + 1));
    }
    return all;
}

struct StoreCase {
    std::vector<std::string> before;
    int editedSlot; // 0: a new transaction
    std::string description;
    int expectedSlot;
    std::vector<std::string> after;
};

TEST(StoreMemorized, PlacesByDescriptionWithoutRegardToTheCaseOfAToZ) {
    const StoreCase cases[] = {
        {{}, 0, "Allowance", 1, {"Allowance"}},
        {{"Allowance", "Books"}, 0, "allowance", 2, {"Allowance", "allowance", "Books"}},
        {{"Allowance", "Books"}, 0, "ALLOWANCE", 2, {"Allowance", "ALLOWANCE", "Books"}},
        {{"Allowance", "Books"}, 0, "Zoo", 3, {"Allowance", "Books", "Zoo"}},
        {{"Allowance", "Books"}, 0, "Aa", 1, {"Aa", "Allowance", "Books"}},
        // A prefix orders first: its padding blank is below every letter.
        {{"Book club", "Books"}, 0, "Book", 1, {"Book", "Book club", "Books"}},
        // Letters beyond a..z keep their case and order after every plain letter.
        {{"Zoo", "\xc9lan"}, 0, "\xe9t\xe9", 3, {"Zoo", "\xc9lan", "\xe9t\xe9"}},
        // Upper-cased, "zoo" orders before the signs that lie between Z and a.
        {{"zoo"}, 0, "[kite]", 2, {"zoo", "[kite]"}},
        {{"zoo"}, 0, "_kite", 2, {"zoo", "_kite"}},
        // Edits: a new description moves; one equal but for the case of a..z keeps its slot, even
        // among equal descriptions where a new one would go last.
        {{"Bike", "Books", "Comics"}, 2, "Art", 1, {"Art", "Bike", "Comics"}},
        {{"Bike", "Books", "Comics"}, 1, "Dolls", 3, {"Books", "Comics", "Dolls"}},
        {{"Bike", "Books", "Comics"}, 2, "books", 2, {"Bike", "books", "Comics"}},
        {{"Pay", "pay", "PAY"}, 1, "Pay", 1, {"Pay", "pay", "PAY"}},
        {{"Pay", "pay", "PAY"}, 1, "Payday", 3, {"pay", "PAY", "Payday"}},
    };
    for (const StoreCase& c : cases) {
        auto account = AccountWith(c.before);
        const int slot = StoreMemorized(*account, Memorized(c.description, 999), c.editedSlot);
        EXPECT_EQ(slot, c.expectedSlot) << c.description;
        EXPECT_EQ(Descriptions(*account), c.after) << c.description;
        EXPECT_EQ(Amount(account->memorizedEntry(slot).amount), 999) << c.description;
    }
}

TEST(StoreMemorized, AnEditOfTheAmountOnlyKeepsTheSlotAndTheOthers) {
    auto account = AccountWith({"Allowance", "Books", "Comics"});
    const AccountRecord before = *account;
    MemorizedEntry books = account->memorizedEntry(2);
    books.amount = 1250;
    EXPECT_EQ(StoreMemorized(*account, books, 2), 2);
    EXPECT_EQ(account->memorizedCount, 3);
    EXPECT_EQ(Amount(account->memorizedEntry(2).amount), 1250);
    for (int slot : {1, 3})
        EXPECT_EQ(
            std::memcmp(&account->memorizedEntry(slot), &before.memorizedEntry(slot), sizeof(MemorizedEntry)),
            0);
}

TEST(RemoveMemorized, LaterSlotsMoveDownOne) {
    auto account = AccountWith({"Allowance", "Books", "Comics", "Dolls"});
    RemoveMemorized(*account, 2);
    EXPECT_EQ(Descriptions(*account), (std::vector<std::string>{"Allowance", "Comics", "Dolls"}));
    RemoveMemorized(*account, 3);
    EXPECT_EQ(Descriptions(*account), (std::vector<std::string>{"Allowance", "Comics"}));
}

TEST(StoreMemorized, FillsTheTwentiethSlot) {
    std::vector<std::string> names;
    for (char c = 'B'; c < 'B' + 19; ++c)
        names.push_back(std::string(1, c));
    auto account = AccountWith(names);
    EXPECT_EQ(StoreMemorized(*account, Memorized("a"), 0), 1);
    EXPECT_EQ(account->memorizedCount, 20);
    EXPECT_EQ(Descriptions(*account).back(), "T");
}

} // namespace
} // namespace tjr
