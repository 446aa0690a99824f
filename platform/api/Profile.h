// The platform profile (WIN.INI): a text file in the platform's home folder with [section] headings
// and key=value lines. The platform writes it with its defaults when a program starts and there is
// none:
//   [windows]  device=Tallyjar PDF,PDF,TALLYJAR.PDF   the default printer: device name, driver, port
//   [drives]   C=<home>/drive-c                        drive letters and the host folders they stand for
#pragma once

#include <string>
#include <string_view>

namespace plat {

// The value of `key` in `section` (both without regard to case, spaces around the value dropped), or
// `fallback` when either is missing. A profile that cannot be read reads as empty. Values come back in
// Windows-1252 when the profile's UTF-8 text has them, else as the bytes written.
std::string GetProfileString(std::string_view section, std::string_view key, std::string_view fallback);

} // namespace plat
