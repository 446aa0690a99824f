// The Program Manager's parser of the commands a DDE client sends, on the text in memory. A text that
// parses holds at least one command, with names and titles of 1 to 40 characters.
#include "FuzzCheck.h"
#include "platform/desktop/ProgmanCommands.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace {

bool ValidName(const std::string& name) {
    return !name.empty() && name.size() <= 40;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plat::desktop;
    const auto commands = ParseProgmanCommands(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!commands) return 0;
    fuzz::Require(!commands->empty(), "a text that parses holds a command");
    for (const ProgmanCommand& command : *commands) {
        if (const auto* group = std::get_if<CreateGroupCommand>(&command))
            fuzz::Require(ValidName(group->name), "a group's name is 1 to 40 characters");
        if (const auto* show = std::get_if<ShowGroupCommand>(&command))
            fuzz::Require(show->show >= 0 && show->show <= 999, "ShowGroup takes 1 to 3 digits");
        if (const auto* item = std::get_if<AddItemCommand>(&command))
            fuzz::Require(ValidName(item->title) && !item->commandLine.empty(),
                          "an item has a title and a path");
    }
    return 0;
}
