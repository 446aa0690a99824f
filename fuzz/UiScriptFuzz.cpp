// The UI-script parser, on a script's text in memory. A script that parses has one action for each
// line that is neither blank nor a comment, in the order of the lines, each as its line read alone; a
// typed text written back as a quoted text reads back the same.
#include "FuzzCheck.h"
#include "platform/system/Script.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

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
        if (const auto* typed = std::get_if<plat::script::Type>(&line.action)) {
            const auto quoted = plat::script::ParseAction("type " + std::to_string(typed->id) + " " +
                                                          plat::script::QuoteScriptText(typed->text));
            fuzz::Require(quoted && *quoted && **quoted == line.action,
                          "a typed text quotes to a line that reads it back");
        }
    }
    return 0;
}
