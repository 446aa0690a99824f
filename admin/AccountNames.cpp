/*
 * Finds accounts by name with a linear scan that compares folded letters, leaving the stored names
 * as they are.
 */
#include "admin/AccountNames.h"

#include <algorithm>

namespace tjr {

namespace {
char FoldLetter(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
} // namespace

bool SameAccountName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldLetter(x) == FoldLetter(y); });
}

int AccountNamed(const DataImage& image, std::string_view name, int skipped) {
    for (int i = 1; i <= image.header.accountCount; ++i) {
        // Renaming passes the account's own slot as skipped; 0 skips nothing, as slots start at 1.
        if (i != skipped && SameAccountName(name, image.account(i).name.view())) return i;
    }
    return 0;
}

} // namespace tjr
