// What a typed password is compared as: passwords are judged by their first four characters, with the
// letters a-z taken as upper case.
#pragma once

#include <string>
#include <string_view>

namespace tjr {

// At most the first four characters, padded with spaces to four, 'a'..'z' upper-cased.
std::string NormalizePassword(std::string_view entry);

} // namespace tjr
