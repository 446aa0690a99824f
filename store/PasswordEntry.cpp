/*
 * Reduces typed text to exactly four characters for comparison: "ab" becomes "AB" and two blanks,
 * "secret" becomes "SECR".
 */
#include "store/PasswordEntry.h"

#include "store/Limits.h"

namespace tjr {

std::string NormalizePassword(std::string_view entry) {
    std::string password(entry.substr(0, kPasswordLength));
    password.resize(kPasswordLength, ' ');
    for (char& c : password) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return password;
}

} // namespace tjr
