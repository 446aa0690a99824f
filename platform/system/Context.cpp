/*
 * Builds the services' context and keeps a pointer to the installed one. StartContext fills a
 * context and a ContextScope installs it. ActiveContext hands it out, or the bare one when none is
 * installed.
 */
#include "platform/system/Context.h"

#include "platform/system/HostFolders.h"
#include "platform/system/Profile.h"

#include <filesystem>

namespace plat::sys {

namespace {

Context* installed = nullptr;

Context& BareContext() {
    static Context bare{Settings{}, Faults{}, DriveTable::Map({}, {}, HostCurrentFolder()), {}, {}, {}, {}};
    return bare;
}

} // namespace

Context StartContext(Settings settings) {
    Context context;
    const std::string& home = settings.home;
    WriteDefaultProfile(home);
    const std::string defaultC = DefaultDriveC(home);
    context.drives = DriveTable::Map(ProfileSection(ReadProfileText(ProfilePath(home)), "drives"), defaultC,
                                     HostCurrentFolder());
    // The folder is made only when the profile leaves C: at its default; a C: mapped elsewhere is
    // left alone.
    if (context.drives.folderOf('C') == DriveTable::Map({}, defaultC, {}).folderOf('C')) {
        std::error_code ignored;
        std::filesystem::create_directories(defaultC, ignored);
    }
    context.faults = Faults(settings.faults);
    // Moved last, because `home` refers into `settings` and the faults are read from it.
    context.settings = std::move(settings);
    return context;
}

bool ClaimInstance(Context& context, std::string_view programName) {
    if (!context.instance.held() && !context.instance.anotherRuns() && !context.settings.home.empty())
        context.instance = InstanceLock::Claim(context.settings.home, programName);
    return context.instance.anotherRuns();
}

Context& ActiveContext() {
    return installed ? *installed : BareContext();
}

// Nested scopes must end in reverse order, as each puts back the pointer it found.
ContextScope::ContextScope(Context& context) : previous_(installed) {
    installed = &context;
}

ContextScope::~ContextScope() {
    installed = previous_;
}

} // namespace plat::sys
