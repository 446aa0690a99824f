/*
 * Keeps the accounts packed in slots 1 to accountCount, so a slot number is a position, not a
 * lasting identity.
 */
#include "admin/AccountSlots.h"

#include "store/NewAccount.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tjr {

int AppendAccount(DataImage& image, std::string_view name, Amount startingBalance, ShortDate today) {
    int n = image.header.accountCount + 1;
    image.header.accountCount = static_cast<std::uint8_t>(n);
    FillNewAccount(image.account(n), name, startingBalance, today);
    return n;
}

void DeleteAccount(DataImage& image, int account) {
    int count = image.header.accountCount;
    // Deleting 2 of 4 copies 3 to 2, then 4 to 3; the reverse order would overwrite 3 before it
    // was copied.
    for (int i = account + 1; i <= count; ++i)
        image.account(i - 1) = image.account(i);
    image.header.accountCount = static_cast<std::uint8_t>(count - 1);
}

void SwapAccounts(DataImage& image, int first, int second) {
    std::swap(image.account(first), image.account(second));
}

} // namespace tjr
