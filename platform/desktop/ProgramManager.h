// The Program Manager of every screen: a hidden top-level window that serves DDE application and topic
// "PROGMAN" (atoms of any case; a 0 atom stands for any name) and carries out the commands of
// ProgmanCommands.h. CreateGroup makes the group current (the first is "Main"); ShowGroup shows nothing,
// as the groups are the desktop's application menu; AddItem writes a desktop launcher (see README) for
// the existing file that the DOS command line names, and makes that file executable.
//
// Every command text is acknowledged after it was carried out, with dde::Acknowledged set when all of it
// succeeded; a malformed text, a command line that names no existing file on the mapped drives, or a
// launcher that cannot be written is refused without writing anything.
#pragma once

#include "platform/api/Window.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plat::desktop {

inline constexpr const char* ProgramManagerClass = "PlatformProgramManager";
inline constexpr const char* ProgramManagerTitle = "Program Manager";

// What the stand-in asks of the rest of the platform.
struct ProgramManagerHost {
    // Whether it answers at all (the profile can turn it off).
    std::function<bool()> answers;
    // The host path a DOS path stands for on the mapped drives; empty outside them.
    std::function<std::optional<std::string>(std::string_view dosPath)> hostPath;
    // Where launchers go.
    std::function<std::string()> applicationsFolder;
};

// The platform's own: it answers unless the profile says [platform] ProgramManager=0, DOS paths map
// through the drives of the running program's system services, and launchers go to the folder its
// settings name (TJR_HOME/applications, else the user's XDG applications folder).
ProgramManagerHost DefaultProgramManagerHost();

void RegisterProgramManagerClass();
// Creates the hidden window; the session does this when it starts.
Wnd StartProgramManager(ProgramManagerHost host);
Wnd FindProgramManager();
// Replaces what the running stand-in asks (tests use their own folders and drives).
void SetProgramManagerHost(Wnd programManager, ProgramManagerHost host);

} // namespace plat::desktop
