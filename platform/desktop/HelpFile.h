// Help files: UTF-8 text, one topic after another.
//
//   # a comment line
//   @topic 20 Main menu
//   The first paragraph's first line
//   and its second line.
//
//   - a list item, a paragraph of its own
//   @link 21
//   @link 22 How to change a password
//   @topic 21 Password
//   ...
//
// A topic starts with "@topic", its context number (0..65535) and its title; the lines up to the next
// topic are its text. Lines next to each other make one paragraph; a blank line, or a line starting with
// "- ", starts the next. "@link", a context number and an optional text make a link to that topic, a
// line of its own where it stands, shown with the text or else the topic's title; the topic must be in
// the file. Only comments and blank lines may come before the first topic. Titles and text must be
// characters of Windows-1252, in which they come back.
#pragma once

#include "platform/system/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::desktop {

struct HelpLink {
    int context = 0;          // the topic it opens
    std::string text;         // empty: the topic's title is shown
    std::size_t position = 0; // how many of the topic's paragraphs come before it
    friend bool operator==(const HelpLink&, const HelpLink&) = default;
};

struct HelpTopic {
    int context = 0;
    std::string title;
    std::vector<std::string> paragraphs;
    std::vector<HelpLink> links; // in the file's order
};

struct HelpFile {
    std::vector<HelpTopic> topics; // in the file's order, which is the index's order
    const HelpTopic* find(int context) const;
};

// The error names the line: "line 7: a topic needs a title".
sys::Result<HelpFile> ParseHelpFile(std::string_view text);

// The host path of the help file of that name (its folder, DOS or host, is dropped): the entry whose name
// matches ignoring case in the program's own folder, else in the current folder.
std::optional<std::string> LocateHelpFile(std::string_view name);

// Locates, reads and parses the file; the error is the one line the help viewer shows instead, naming
// the file: "The help file TJR.HLP was not found."
sys::Result<HelpFile> OpenHelpFile(std::string_view name);

// The name alone, without any folder.
std::string_view HelpFileBaseName(std::string_view name);

} // namespace plat::desktop
