// What the help viewer shows, laid out in lines: a topic (its title, a rule, its paragraphs with a blank
// line between them), the index (a heading and one entry per topic) or a single notice.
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
};

enum class HelpLineKind {
    Title,
    Rule,
    Text,
    Blank,
    Entry, // an index entry: choosing it opens its topic
    Notice
};

struct HelpLine {
    HelpLineKind kind = HelpLineKind::Text;
    std::string text;
    int context = 0; // Entry: the topic it opens
};

// The page's lines wrapped to width; a Topic page whose topic the file lacks lays out as nothing.
std::vector<HelpLine> LayOutHelpPage(const HelpFile* file, const HelpPage& page, int width,
                                     const controls::MeasureText& measure);

} // namespace plat::desktop
