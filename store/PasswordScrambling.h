// Passwords are plain in memory and scrambled in the data file: each of the four character bytes is
// stored as the plain byte minus the matching key byte, modulo 256. The length bytes are not touched.
// The key is part of the file format, not a secret: a file is read correctly only with the key that
// wrote it.
#pragma once

#include "store/DataImage.h"

#include <array>
#include <cstdint>

namespace tjr {

inline constexpr std::array<std::uint8_t, 4> kPasswordScramblingKey = {0x4B, 0x1D, 0xA7, 0x62};

// Applied to the supervisor password, then to the passwords of accounts 1..accountCount.
void ScramblePasswords(DataImage& image);
void UnscramblePasswords(DataImage& image);

} // namespace tjr
