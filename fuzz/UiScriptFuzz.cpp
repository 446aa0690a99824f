// The UI-script parser, on a script's text in memory. A script that parses has one action for each
// line that is neither blank nor a comment, in the order of the lines, each as its line read alone.
#include "FuzzCheck.h"
#include "platform/system/Script.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto script = plat::script::ParseScript(text);
    if (!script) {
        fuzz::Require(!script.error().empty(), "a refused script says why");
        return 0;
    }
    int previous = 0;
    for (const plat::script::ScriptLine& line : *script) {
        fuzz::Require(line.number > previous, "the actions keep the order of their lines");
        previous = line.number;
        const auto alone = plat::script::ParseAction(line.source);
        fuzz::Require(alone && *alone && **alone == line.action, "an action's own line parses alone to it");
    }
    return 0;
}
