// The terminal a command-line program was started from, for what must not pass through its standard
// input and output: a password typed without echo.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Writes `prompt` to the controlling terminal and reads one line from it with echo off, the echo put
// back afterwards (also when the read fails). Empty when there is no terminal or the read fails.
std::optional<std::string> ReadSecretFromTerminal(std::string_view prompt);

} // namespace plat
