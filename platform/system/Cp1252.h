// Windows-1252, the character set of every program text, and UTF-8, the character set of scripts,
// transcripts and the host. Bytes 0x80-0x9F hold the euro sign, curly quotes, dashes and a few letters;
// 0xA0-0xFF are Latin-1. The five bytes 1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for
// the C1 controls of the same value, so every byte has a character and back.
#pragma once

#include "platform/system/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace plat::sys {

char32_t Cp1252ToUnicode(unsigned char byte);
// Empty for a character Windows-1252 does not have.
std::optional<unsigned char> UnicodeToCp1252(char32_t character);

std::string Cp1252ToUtf8(std::string_view text);
// Fails on malformed UTF-8 and on a character outside Windows-1252, naming it (U+XXXX).
Result<std::string> Utf8ToCp1252(std::string_view text);

} // namespace plat::sys
