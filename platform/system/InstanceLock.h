// One running copy of a program per user: a lock on a file in the platform's home folder, held while
// the process lives. The kernel drops the lock when the process ends in any way, killed included.
#pragma once

#include <string>
#include <string_view>

namespace plat::sys {

class InstanceLock {
public:
    InstanceLock() = default;
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // Takes the lock of `programName` (its file is <folder>/<name>.lock, the name lower-cased). When
    // the lock cannot be made at all (no folder), the program is taken to be alone.
    static InstanceLock Claim(const std::string& folder, std::string_view programName);

    // True when another process of the program held the lock.
    bool anotherRuns() const { return anotherRuns_; }
    bool held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
    bool anotherRuns_ = false;
};

} // namespace plat::sys
