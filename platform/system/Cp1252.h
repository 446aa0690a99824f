// Windows-1252, the character set of every program text, and UTF-8, the character set of scripts,
// transcripts and the host. Bytes 0x80-0x9F hold the euro sign, curly quotes, dashes and a few letters;
// 0xA0-0xFF are Latin-1 (the table is in Cp1252Table.h).
#pragma once

#include "platform/system/Cp1252Table.h"
#include "platform/system/Result.h"

#include <string>
#include <string_view>

namespace plat::sys {

std::string Cp1252ToUtf8(std::string_view text);
// Fails on malformed UTF-8 and on a character outside Windows-1252, naming it (U+XXXX).
Result<std::string> Utf8ToCp1252(std::string_view text);

} // namespace plat::sys
