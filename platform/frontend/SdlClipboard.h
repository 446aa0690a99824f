// The host's clipboard through SDL, in the program's Windows-1252: what other programs put there is
// pasted with '?' for each character Windows-1252 lacks, and what the program copies goes out as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace plat::frontend {

// Empty when the clipboard holds no text. SDL's video must be running.
std::string ReadSdlClipboard();
void WriteSdlClipboard(std::string_view cp1252);

} // namespace plat::frontend
