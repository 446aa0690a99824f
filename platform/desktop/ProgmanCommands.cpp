/*
 * Turns a DDE command text into a list of typed commands, or into nothing if one part of it is
 * malformed. ParseProgmanCommands cuts off one bracketed command at a time, SplitArguments cuts
 * its arguments at the commas, and ParseCommand checks name, count and content before copying them
 * into a command. Until that copy the pieces are views into the caller's text, which must outlive
 * the call.
 */
#include "platform/desktop/ProgmanCommands.h"

#include "platform/desktop/TextCase.h"

#include <algorithm>
#include <cctype>

namespace plat::desktop {

namespace {

constexpr std::size_t MaxNameLength = 40;
constexpr std::size_t MaxPathLength = 127;

bool IsAsciiAlnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsNameChar(char c) {
    // Letters of Windows-1252 beyond ASCII are welcome; its symbols and controls are not needed.
    auto u = static_cast<unsigned char>(c);
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the letters from
    // 0xC0 up.
    return IsAsciiAlnum(c) || c == ' ' || std::string_view(".-_&!+#").find(c) != std::string_view::npos ||
           (u >= 0xC0 && u != 0xD7 && u != 0xF7);
}

bool IsName(std::string_view s) {
    return !s.empty() && s.size() <= MaxNameLength && s.front() != ' ' && s.back() != ' ' &&
           std::all_of(s.begin(), s.end(), IsNameChar);
}

// Every character a DOS name may hold (bytes 0x80 and above are letters), except the parentheses,
// which delimit a command's arguments.
bool IsPathChar(char c) {
    // Where plain char is signed, bytes from 0x80 up would be negative and fail the control
    // character test.
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
    return std::string_view(" \"*+,/:;<=>?[]|()\\").find(c) == std::string_view::npos;
}

bool IsPathPart(std::string_view part) {
    if (part.empty() || part == "." || part == "..") return false;
    return std::all_of(part.begin(), part.end(), IsPathChar);
}

// "X:\PART\PART": rooted on a drive, with at least one part.
bool IsDosPath(std::string_view s) {
    // "X:\" alone takes three characters, so a fourth is the least that can name a part.
    if (s.size() < 4 || s.size() > MaxPathLength) return false;
    if (!std::isalpha(static_cast<unsigned char>(s[0])) || s[1] != ':' || s[2] != '\\') return false;
    s.remove_prefix(3);
    while (true) {
        std::size_t cut = s.find('\\');
        // At the last part cut is npos and substr takes the rest. A doubled or trailing backslash
        // leaves an empty part, which is refused.
        if (!IsPathPart(s.substr(0, cut))) return false;
        if (cut == std::string_view::npos) return true;
        s.remove_prefix(cut + 1);
    }
}

// Gives one string more than there are commas: "a,b" gives two, and an empty text gives one empty
// string, not none.
std::vector<std::string_view> SplitArguments(std::string_view args) {
    std::vector<std::string_view> out;
    while (true) {
        std::size_t cut = args.find(',');
        out.push_back(args.substr(0, cut));
        if (cut == std::string_view::npos) return out;
        args.remove_prefix(cut + 1);
    }
}

std::optional<ProgmanCommand> ParseCommand(std::string_view name, const std::vector<std::string_view>& args) {
    if (EqualIgnoringCase(name, "CreateGroup") && args.size() == 1 && IsName(args[0]))
        return CreateGroupCommand{std::string(args[0])};
    // Checking for one to three digits first keeps stoi from throwing; the number lies between 0
    // and 999.
    if (EqualIgnoringCase(name, "ShowGroup") && args.size() == 1 && !args[0].empty() && args[0].size() <= 3 &&
        std::all_of(args[0].begin(), args[0].end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return ShowGroupCommand{std::stoi(std::string(args[0]))};
    }
    if (EqualIgnoringCase(name, "AddItem") && args.size() == 2 && IsDosPath(args[0]) && IsName(args[1]))
        return AddItemCommand{std::string(args[0]), std::string(args[1])};
    return std::nullopt;
}

} // namespace

std::optional<std::vector<ProgmanCommand>> ParseProgmanCommands(std::string_view text) {
    std::vector<ProgmanCommand> commands;
    if (text.empty()) return std::nullopt;
    while (!text.empty()) {
        if (text.front() != '[') return std::nullopt;
        std::size_t open = text.find('(');
        // In "[ShowGroup(1)]" open is 10 and close is 12, so the name is the 9 characters from 1,
        // the argument is "1", and 14 characters are removed below.
        std::size_t close = text.find(")]");
        if (open == std::string_view::npos || close == std::string_view::npos || close < open)
            return std::nullopt;
        std::string_view name = text.substr(1, open - 1);
        std::string_view args = text.substr(open + 1, close - open - 1);
        // Brackets or parentheses inside would be another command's; refuse rather than guess.
        if (args.find_first_of("[]()") != std::string_view::npos) return std::nullopt;
        auto command = ParseCommand(name, SplitArguments(args));
        if (!command) return std::nullopt;
        commands.push_back(std::move(*command));
        // The next command must start right here: even a blank or line end fails the bracket test
        // above.
        text.remove_prefix(close + 2);
    }
    return commands;
}

} // namespace plat::desktop
