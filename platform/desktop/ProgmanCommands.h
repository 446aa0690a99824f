// The commands Program Manager carries out for a DDE client, read strictly: one or more of
//   [CreateGroup(name)]   [ShowGroup(n)]   [AddItem(command line,title)]
// with nothing between or around them. Command names match ignoring case. A name or title is 1 to 40
// letters, digits, blanks (not at either end) and . - _ & ! + #; a command line is one rooted DOS path
// "X:\DIR\FILE.EXT" whose parts hold letters, digits and _ - ~ . only (no "." or ".." parts); n is 1 to
// 3 digits. Anything else makes the whole text malformed, so that nothing in it is carried out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat::desktop {

struct CreateGroupCommand {
    std::string name;
    friend bool operator==(const CreateGroupCommand&, const CreateGroupCommand&) = default;
};
struct ShowGroupCommand {
    int show = 0;
    friend bool operator==(const ShowGroupCommand&, const ShowGroupCommand&) = default;
};
struct AddItemCommand {
    std::string commandLine; // the DOS path as written
    std::string title;
    friend bool operator==(const AddItemCommand&, const AddItemCommand&) = default;
};
using ProgmanCommand = std::variant<CreateGroupCommand, ShowGroupCommand, AddItemCommand>;

// Empty when the text is malformed. Texts are Windows-1252.
std::optional<std::vector<ProgmanCommand>> ParseProgmanCommands(std::string_view text);

} // namespace plat::desktop
