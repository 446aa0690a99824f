/*
 * Tells whether two names lead to one file by comparing what stat reports for them; SameFile first
 * turns DOS names into host paths, while SameHostFile takes host paths as they are.
 */
#include "platform/system/FileIdentity.h"

#include "platform/api/Files.h"
#include "platform/system/FileCalls.h"

#include <sys/stat.h>

namespace plat {

namespace sys {

bool SameHostFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace sys

bool SameFile(std::string_view a, std::string_view b) {
    // DataFile reach lets a last-part link out of its drive be compared too.
    const sys::HostPath first = sys::ResolveName(a, sys::Reach::DataFile);
    const sys::HostPath second = sys::ResolveName(b, sys::Reach::DataFile);
    return first.error == FileError::None && second.error == FileError::None &&
           sys::SameHostFile(first.path, second.path);
}

bool SameHostFile(std::string_view a, std::string_view b) {
    return sys::SameHostFile(std::string(a), std::string(b));
}

} // namespace plat
