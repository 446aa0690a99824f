// The lock of the folders that hold a program's data, kept in the process's service context.
#include "platform/api/DataLock.h"
#include "platform/system/Context.h"
#include "platform/system/HostFolders.h"

#include <filesystem>

namespace plat {

DataLock LockDataFolder(std::string_view name) {
    sys::Context& context = sys::ActiveContext();
    // Through a link, the real file's folder: every program that reaches the same data locks the same
    // folder, wherever its link lies.
    const sys::HostPath host = sys::ResolveDosName(context.drives, name, sys::Reach::DataFile);
    if (host.error != FileError::None)
        return {DataLockOutcome::Failed, std::string(name) + ": path not found"};
    const std::string folder = std::filesystem::absolute(host.path).parent_path().string();
    sys::InstanceLock lock = sys::InstanceLock::ClaimFolder(folder);
    if (lock.anotherRuns()) return {DataLockOutcome::HeldByAnother, {}};
    if (!lock.held()) return {DataLockOutcome::Failed, lock.failure()};
    context.dataLocks.push_back(std::move(lock));
    return {DataLockOutcome::Held, {}};
}

} // namespace plat
