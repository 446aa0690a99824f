// Whether two names are one file. Names cannot tell: DOS names match the host's files without regard
// to case, links lead elsewhere and a hard link gives a file a second name. The file's identity can:
// its device and inode, after following links.
#pragma once

#include <string>

namespace plat::sys {

// True when the host paths `a` and `b` lead to one file or folder; false when either is missing.
bool SameHostFile(const std::string& a, const std::string& b);

} // namespace plat::sys
