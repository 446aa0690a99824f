/*
 * Compares two names byte by byte after folding A..Z to lower case; other bytes, accented letters
 * included, have to match exactly.
 */
#include "platform/desktop/TextCase.h"

#include <algorithm>

namespace plat::desktop {

namespace {
char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
} // namespace

// The size test comes first because std::equal reads as many characters of b as a has.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

} // namespace plat::desktop
