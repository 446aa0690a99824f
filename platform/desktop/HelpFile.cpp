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

// "@topic 20 Main menu" -> the topic without text yet.
sys::Result<HelpTopic> ParseTopicLine(std::string_view line, int number) {
    std::string_view rest = TrimStart(line.substr(TopicMark.size()));
    int context = -1;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), context);
    if (ec != std::errc() || context < 0 || context > MaxContext)
        return LineError(number, "a topic needs a context number from 0 to 65535");
    std::string_view after = rest.substr(std::size_t(end - rest.data()));
    if (!after.empty() && after.front() != ' ' && after.front() != '\t')
        return LineError(number, "a topic's context number is a whole number");
    std::string_view title = TrimStart(after);
    if (title.empty()) return LineError(number, "a topic needs a title");
    auto converted = sys::Utf8ToCp1252(title);
    if (!converted) return LineError(number, converted.error());
    return HelpTopic{context, *converted, {}};
}

// Adds a text line to the topic: to the open paragraph, or as a new one.
void AddTextLine(HelpTopic& topic, std::string_view line, bool& paragraphOpen) {
    if (line.empty()) {
        paragraphOpen = false;
        return;
    }
    bool listItem = line.starts_with("- ");
    if (!paragraphOpen || listItem) {
        topic.paragraphs.emplace_back(line);
    } else {
        topic.paragraphs.back() += ' ';
        topic.paragraphs.back() += line;
    }
    paragraphOpen = true;
}

} // namespace

const HelpTopic* HelpFile::find(int context) const {
    auto it =
        std::find_if(topics.begin(), topics.end(), [&](const HelpTopic& t) { return t.context == context; });
    return it == topics.end() ? nullptr : &*it;
}

sys::Result<HelpFile> ParseHelpFile(std::string_view text) {
    HelpFile file;
    bool paragraphOpen = false;
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view raw = TrimEnd(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (raw.starts_with("#")) continue;
        if (raw.starts_with(TopicMark)) {
            auto topic = ParseTopicLine(raw, number);
            if (!topic) return sys::Error{topic.error()};
            if (file.find(topic->context))
                return LineError(number, "topic " + std::to_string(topic->context) + " comes twice");
            file.topics.push_back(std::move(*topic));
            paragraphOpen = false;
            continue;
        }
        std::string_view line = TrimStart(raw);
        if (file.topics.empty()) {
            if (line.empty()) continue;
            return LineError(number, "text before the first @topic");
        }
        auto converted = sys::Utf8ToCp1252(line);
        if (!converted) return LineError(number, converted.error());
        AddTextLine(file.topics.back(), *converted, paragraphOpen);
    }
    return file;
}

std::string_view HelpFileBaseName(std::string_view name) {
    std::size_t cut = name.find_last_of("\\/:");
    return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

std::optional<std::string> LocateHelpFile(std::string_view name) {
    std::string_view base = HelpFileBaseName(name);
    if (base.empty()) return std::nullopt;
    std::error_code ec;
    std::vector<std::filesystem::path> folders;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) folders.push_back(program.parent_path());
    std::filesystem::path current = std::filesystem::current_path(ec);
    if (!ec) folders.push_back(current);
    for (const auto& folder : folders) {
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
    if (!in.is_open() || in.bad()) return sys::Error{"The help file " + shown + " cannot be read."};
    auto file = ParseHelpFile(text);
    if (!file) return sys::Error{"The help file " + shown + " is damaged (" + file.error() + ")."};
    return file;
}

} // namespace plat::desktop
