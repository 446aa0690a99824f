// One program on a family's data: an advisory lock on the folder that holds a data file, held for the
// rest of the process, whatever the platform's home folder. A second program on the same data, even
// one started with another home, finds it held.
#pragma once

#include <string>
#include <string_view>

namespace plat {

enum class DataLockOutcome {
    Held,          // the lock is ours until the process ends
    HeldByAnother, // another process holds it
    Failed         // it could not be taken at all (the reason says why)
};

struct DataLock {
    DataLockOutcome outcome = DataLockOutcome::Failed;
    std::string reason; // a few words when it failed
};

// Locks the folder of the file the DOS name `name` names; when that file is a symbolic link, the folder
// of the file the link names (the data lives there).
DataLock LockDataFolder(std::string_view name);

} // namespace plat
