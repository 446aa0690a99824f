// The date and host facts of platform/api/System.h.
#include "platform/api/System.h"

#include "platform/system/Clock.h"
#include "platform/system/Context.h"

#include <sys/utsname.h>

namespace plat {

namespace {

bool IsX86(std::string_view machine) {
    return machine == "x86_64" || machine == "i386" || machine == "i486" || machine == "i586" ||
           machine == "i686";
}

// The family in the form people know it by.
std::string Family(std::string_view machine) {
    // Must come before the IsX86 test, which also accepts x86_64 and would name it plain x86.
    if (machine == "x86_64") return "x86-64";
    if (IsX86(machine)) return "x86";
    if (machine == "aarch64") return "arm64";
    return std::string(machine);
}

} // namespace

CalendarDate Today() {
    // The settings go along so that a date fixed there can stand in for the host's.
    const sys::Date date = sys::Today(sys::ActiveContext().settings);
    return CalendarDate{date.year, date.month, date.day};
}

ProcessorInfo HostProcessorInfo() {
    utsname host{};
    // If uname fails the name is empty, which gives cpu486 false and an empty family. Otherwise
    // the view points into host, so it must not outlive this call.
    const std::string_view machine = ::uname(&host) == 0 ? host.machine : "";
    ProcessorInfo info;
    info.cpu486 = IsX86(machine);
    info.enhancedMode = true;
    info.family = Family(machine);
    return info;
}

} // namespace plat
