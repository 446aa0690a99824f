// The program's own data files, which writers that take a file name from outside (the printer's file
// port) must never write over.
#pragma once

#include <string>

namespace plat::sys {

// True when the host path leads to one of the files the program protected (platform/api/Files.h).
bool IsProtectedDataFile(const std::string& hostPath);

} // namespace plat::sys
