// The installer's pure checks of the typed target directory: the name rules and the normalising. A
// directory the installer accepts must normalise to a name it accepts again, once and for all, and to a DOS
// path the platform reads and one the Program Manager takes the launcher's commands for.
#include "FuzzCheck.h"
#include "install/InstallTarget.h"
#include "platform/desktop/ProgmanCommands.h"
#include "platform/system/DosPath.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tjr::install;
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const std::string trimmed = TrimmedUpperCased(typed);
    const std::string normalised = NormaliseTargetDir(typed);
    if (!IsAcceptableTargetName(trimmed)) return 0;

    const std::string folder = normalised.size() == 2 ? normalised + "\\" : normalised; // "C:" is the root
    fuzz::Require(IsAcceptableTargetName(folder), "the normalised name is accepted again");
    fuzz::Require(NormaliseTargetDir(normalised) == normalised, "normalising a normalised name keeps it");
    fuzz::Require(plat::sys::ParseDosPath(normalised).has_value(), "an accepted name is a DOS path");
    std::string commands;
    for (const std::string& command : ProgmanCommands(normalised))
        commands += command;
    fuzz::Require(plat::desktop::ParseProgmanCommands(commands).has_value(),
                  "the Program Manager takes the commands for an accepted directory");
    return 0;
}
