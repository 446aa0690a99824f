// What the system services share for the life of a process: the settings, the fault plan with its use
// counts, the drive table, the single-instance lock and the locks on the program's data. PlatformMain makes
// one at start and installs it; a test installs its own. This is the only process-wide state of the system
// services.
#pragma once

#include "platform/system/DriveTable.h"
#include "platform/system/Faults.h"
#include "platform/system/InstanceLock.h"
#include "platform/system/Settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace plat::sys {

struct Context {
    Settings settings;
    Faults faults;
    DriveTable drives;
    InstanceLock instance;
    // The locks on the folders of the program's data, held until the context goes.
    std::vector<InstanceLock> dataLocks;
    // The absolute host paths of the program's own data files (ProtectDataFile).
    std::vector<std::string> protectedFiles;
    // The folders every file of which is protected as well: the data file's dated copies.
    std::vector<std::string> protectedFolders;
};

// Prepares the services for a program starting in the current folder: writes the default profile when
// there is none, maps the drives from it and creates drive C:'s default folder.
Context StartContext(Settings settings);

// True when another process of the program already runs; the first call takes the lock, held until the
// context goes.
bool ClaimInstance(Context& context, std::string_view programName);

// The installed context; without one, a bare context made on first use: no home folder (so no profile),
// no faults, and the current folder as drive A:.
Context& ActiveContext();

// Installs a context for its own lifetime, putting back the one before.
class ContextScope {
public:
    explicit ContextScope(Context& context);
    ~ContextScope();
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    Context* previous_;
};

} // namespace plat::sys
