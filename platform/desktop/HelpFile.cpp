/*
 * Finds a help file on the host, reads it whole and parses it line by line into topics, paragraphs
 * and links. The parser appends to the last topic and carries one flag between lines, which tells
 * whether the next text joins the current paragraph. Links are only noted while reading and
 * checked at the end, since they may point to later topics. The first error stops the parse, and
 * opening wraps it in a message that names the file.
 */
#include "platform/desktop/HelpFile.h"

#include "platform/desktop/HostNames.h"
#include "platform/system/Cp1252.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace plat::desktop {

namespace {

constexpr std::string_view TopicMark = "@topic";
constexpr std::string_view LinkMark = "@link";
constexpr int MaxContext = 65535;

sys::Error LineError(int line, const std::string& why) {
    return sys::Error{"line " + std::to_string(line) + ": " + why};
}

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string_view TrimStart(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

struct Numbered {
    int context = 0;
    std::string text; // what follows the number, in Windows-1252
};

// "@topic 20 Main menu" or "@link 21 Passwords": the context number and the text after it. what names
// the line's kind in the errors: "topic" or "link".
sys::Result<Numbered> ParseNumberedLine(std::string_view rest, int number, const std::string& what) {
    rest = TrimStart(rest);
    // from_chars leaves the number alone when it finds no digits. It also takes a minus sign,
    // hence the check for negative values; 70000 parses but is over the limit.
    int context = -1;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), context);
    if (ec != std::errc() || context < 0 || context > MaxContext)
        return LineError(number, "a " + what + " needs a context number from 0 to 65535");
    std::string_view after = rest.substr(std::size_t(end - rest.data()));
    // The number must end at a blank or the line's end: "21" and "21 Passwords" pass, "21x" does
    // not.
    if (!after.empty() && after.front() != ' ' && after.front() != '\t')
        return LineError(number, "a " + what + "'s context number is a whole number");
    // The text may be empty here; only topics insist on one, as a link can fall back on its
    // target's title.
    auto converted = sys::Utf8ToCp1252(TrimStart(after));
    if (!converted) return LineError(number, converted.error());
    return Numbered{context, *converted};
}

// "@topic 20 Main menu" -> the topic without text yet.
sys::Result<HelpTopic> ParseTopicLine(std::string_view line, int number) {
    // What follows the mark is parsed as it stands, so "@topics 5" fails on the "s" while
    // "@topic20 Main menu" is taken as topic 20.
    auto parsed = ParseNumberedLine(line.substr(TopicMark.size()), number, "topic");
    if (!parsed) return sys::Error{parsed.error()};
    if (parsed->text.empty()) return LineError(number, "a topic needs a title");
    return HelpTopic{parsed->context, std::move(parsed->text), {}, {}};
}

// Where a link stands, to check once the whole file is read that its topic is in it.
struct LinkPlace {
    int line = 0;
    int context = 0;
};

// "@link 21" adds a link after the paragraphs so far; the next text line starts a paragraph.
sys::Result<LinkPlace> AddLinkLine(HelpTopic& topic, std::string_view line, int number) {
    auto parsed = ParseNumberedLine(line.substr(LinkMark.size()), number, "link");
    if (!parsed) return sys::Error{parsed.error()};
    // The paragraph count at this moment fixes the link's place: after two paragraphs the position
    // is 2, and before any text it is 0. Positions therefore never decrease within a topic, which
    // the page layout depends on.
    topic.links.push_back({parsed->context, std::move(parsed->text), topic.paragraphs.size()});
    return LinkPlace{number, parsed->context};
}

// The first link whose topic the file lacks, as the file's error.
std::optional<sys::Error> CheckLinks(const HelpFile& file, const std::vector<LinkPlace>& links) {
    for (const LinkPlace& link : links) {
        if (!file.find(link.context))
            return LineError(link.line,
                             "the link's topic " + std::to_string(link.context) + " is not in the file");
    }
    return std::nullopt;
}

// Adds a text line to the topic: to the open paragraph, or as a new one.
void AddTextLine(HelpTopic& topic, std::string_view line, bool& paragraphOpen) {
    // A blank line only closes the paragraph. The next text opens a new one, so several blank
    // lines in a row leave no empty paragraphs.
    if (line.empty()) {
        paragraphOpen = false;
        return;
    }
    bool listItem = line.starts_with("- ");
    // A list item starts a paragraph even right after text, and stays open, so a following line
    // without "- " continues the item.
    if (!paragraphOpen || listItem) {
        topic.paragraphs.emplace_back(line);
    } else {
        topic.paragraphs.back() += ' ';
        topic.paragraphs.back() += line;
    }
    paragraphOpen = true;
}

} // namespace

// The pointer leads into topics and is good only until that vector changes or the file is moved
// from or destroyed.
const HelpTopic* HelpFile::find(int context) const {
    auto it =
        std::find_if(topics.begin(), topics.end(), [&](const HelpTopic& t) { return t.context == context; });
    return it == topics.end() ? nullptr : &*it;
}

sys::Result<HelpFile> ParseHelpFile(std::string_view text) {
    HelpFile file;
    std::vector<LinkPlace> links;
    bool paragraphOpen = false;
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        // Without a line end the rest of the text is the last line. Trimming also drops the
        // carriage return of DOS line ends.
        std::string_view raw = TrimEnd(text.substr(0, end));
        // The missing line end needs its own case: npos + 1 wraps to 0, which would remove nothing
        // and loop forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        // A comment leaves the open paragraph as it is, so the lines around it still join. An
        // indented # is ordinary text.
        if (raw.starts_with("#")) continue;
        if (raw.starts_with(TopicMark)) {
            auto topic = ParseTopicLine(raw, number);
            if (!topic) return sys::Error{topic.error()};
            // Context numbers must be unique because links and requests find their topic by number
            // alone.
            if (file.find(topic->context))
                return LineError(number, "topic " + std::to_string(topic->context) + " comes twice");
            file.topics.push_back(std::move(*topic));
            paragraphOpen = false;
            continue;
        }
        // Marks are looked for in the untrimmed line, so an indented "@topic" or "@link" is text;
        // the text itself loses its indentation.
        std::string_view line = TrimStart(raw);
        // This comes before the link check because a link needs a topic to be added to; one that
        // comes too early gets this error.
        if (file.topics.empty()) {
            if (line.empty()) continue;
            return LineError(number, "text before the first @topic");
        }
        if (raw.starts_with(LinkMark)) {
            auto link = AddLinkLine(file.topics.back(), raw, number);
            if (!link) return sys::Error{link.error()};
            links.push_back(*link);
            // Text after a link must start a new paragraph, or it would be joined to the one above
            // the link.
            paragraphOpen = false;
            continue;
        }
        auto converted = sys::Utf8ToCp1252(line);
        if (!converted) return LineError(number, converted.error());
        AddTextLine(file.topics.back(), *converted, paragraphOpen);
    }
    if (auto broken = CheckLinks(file, links)) return *broken;
    return file;
}

std::string_view HelpFileBaseName(std::string_view name) {
    // The colon covers a drive without a folder, as in "C:TJR.HLP". A name that ends in a
    // separator gives an empty base name, which LocateHelpFile turns down.
    std::size_t cut = name.find_last_of("\\/:");
    return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

std::optional<std::string> LocateHelpFile(std::string_view name) {
    std::string_view base = HelpFileBaseName(name);
    if (base.empty()) return std::nullopt;
    std::error_code ec;
    std::vector<std::filesystem::path> folders;
    // A folder that cannot be determined is left out, and the search goes on with the other.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) folders.push_back(program.parent_path());
    std::filesystem::path current = std::filesystem::current_path(ec);
    if (!ec) folders.push_back(current);
    for (const auto& folder : folders) {
        // A directory that bears the name does not count, and the next folder is tried.
        if (auto found = FindEntryIgnoringCase(folder, base);
            found && std::filesystem::is_regular_file(*found, ec))
            return found->string();
    }
    return std::nullopt;
}

sys::Result<HelpFile> OpenHelpFile(std::string_view name) {
    std::string shown(HelpFileBaseName(name));
    auto path = LocateHelpFile(name);
    if (!path) return sys::Error{"The help file " + shown + " was not found."};
    std::ifstream in(*path, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end through these iterators is no error, so an empty file passes and parses to
    // no topics; only a failed open or read is reported.
    if (!in.is_open() || in.bad()) return sys::Error{"The help file " + shown + " cannot be read."};
    auto file = ParseHelpFile(text);
    if (!file) return sys::Error{"The help file " + shown + " is damaged (" + file.error() + ")."};
    return file;
}

} // namespace plat::desktop
