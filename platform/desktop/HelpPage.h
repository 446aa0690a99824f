// What the help viewer shows, laid out in lines: a topic (its title, a rule, its paragraphs with a blank
// line between them and its links where they stand, each on lines of its own), the index (a heading and
// one entry per topic) or a single notice. Index entries and topic links are the page's links, numbered
// in the page's order; a link wrapped onto several lines has its number on each.
#pragma once

#include "platform/controls/TextWrap.h"
#include "platform/desktop/HelpFile.h"

#include <memory>
#include <string>
#include <vector>

namespace plat::desktop {

struct HelpPage {
    enum class Kind {
        Topic,
        Index,
        Notice
    };
    Kind kind = Kind::Notice;
    int context = 0;    // Topic: the topic's context number
    std::string notice; // Notice: the line to show
    friend bool operator==(const HelpPage&, const HelpPage&) = default;
};

enum class HelpLineKind {
    Title,
    Rule,
    Text,
    Blank,
    Entry, // an index entry: choosing it opens its topic
    Link,  // a link of a topic: following it opens its topic
    Notice
};

struct HelpLine {
    HelpLineKind kind = HelpLineKind::Text;
    std::string text;
    int context = 0; // Entry, Link: the topic it opens
    int link = -1;   // Entry, Link: the link's number on the page
};

// How many links (index entries or topic links) the lines hold.
int CountHelpLinks(const std::vector<HelpLine>& lines);

// The page's lines wrapped to width; a Topic page whose topic the file lacks lays out as nothing.
std::vector<HelpLine> LayOutHelpPage(const HelpFile* file, const HelpPage& page, int width,
                                     const controls::MeasureText& measure);

} // namespace plat::desktop
