// Advisory locks held while the process lives: one running copy of a program per user (a lock on a
// file in the platform's home folder), and one program on a family's data (a lock on the folder that
// holds it, which survives the save's rename and needs no file of its own). The kernel drops a lock
// when the process ends in any way, killed included.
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

    // Takes the lock of `programName` (its file is <folder>/<name>.lock, the name lower-cased).
    static InstanceLock Claim(const std::string& folder, std::string_view programName);
    // Takes the lock of a host folder itself.
    static InstanceLock ClaimFolder(const std::string& folder);

    // True when another process held the lock.
    bool anotherRuns() const { return anotherRuns_; }
    bool held() const { return descriptor_ >= 0; }
    // Why the lock could not be taken when nobody else holds it (a few words); empty otherwise.
    const std::string& failure() const { return failure_; }

private:
    static InstanceLock Take(const std::string& path, int descriptor, int openError);

    int descriptor_ = -1;
    bool anotherRuns_ = false;
    std::string failure_;
};

} // namespace plat::sys
