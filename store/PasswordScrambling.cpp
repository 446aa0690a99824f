/*
 * Shifts the password bytes of a data image in place; nothing records which state the image is in,
 * so scrambling and unscrambling must alternate.
 */
#include "store/PasswordScrambling.h"

#include <algorithm>

namespace tjr {

namespace {

// Adds `direction` times the key to each character byte, modulo 256.
void ApplyKey(Password& password, int direction) {
    for (std::size_t k = 0; k < kPasswordScramblingKey.size(); ++k) {
        const auto plain = static_cast<std::uint8_t>(password.text[k]);
        // The cast to a byte wraps the result: 0x41 minus 0x4B is -10, stored as 0xF6; adding 0x4B
        // gives 0x141, cut to 0x41.
        password.text[k] =
            static_cast<char>(static_cast<std::uint8_t>(plain + direction * kPasswordScramblingKey[k]));
    }
}

void ApplyKeyToAll(DataImage& image, int direction) {
    ApplyKey(image.header.supervisorPassword, direction);
    // A larger count is cut to 6, so the loop stays within the account slots.
    const int accounts = std::min<int>(image.header.accountCount, kMaxAccounts);
    for (int i = 1; i <= accounts; ++i) {
        ApplyKey(image.account(i).password, direction);
    }
}

} // namespace

void ScramblePasswords(DataImage& image) {
    ApplyKeyToAll(image, -1);
}

void UnscramblePasswords(DataImage& image) {
    ApplyKeyToAll(image, +1);
}

} // namespace tjr
