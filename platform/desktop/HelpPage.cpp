/*
 * Turns a topic, an index or a notice into a flat list of lines for a given width. The caller
 * supplies the text measuring, so the layout needs no window or font of its own. Each kind of page
 * adds its lines in reading order through one wrapping helper, which copies the link number and
 * target onto each piece. Counting links afterwards needs only those numbers.
 */
#include "platform/desktop/HelpPage.h"

#include <algorithm>

namespace plat::desktop {

namespace {

// The defaults suit lines that are not links: -1 means no link, as 0 is the first link's number.
void AddWrapped(std::vector<HelpLine>& lines, HelpLineKind kind, std::string_view text, int width,
                const controls::MeasureText& measure, int context = 0, int link = -1) {
    for (std::string_view piece : controls::WrapText(text, width, measure))
        lines.push_back({kind, std::string(piece), context, link});
}

// Remembers what came last, to decide on blank lines, and the next link number. It holds
// references to the lines, file and measure, so it must not outlive the layout call.
class TopicLayout {
public:
    TopicLayout(std::vector<HelpLine>& lines, const HelpFile& file, int width,
                const controls::MeasureText& measure)
        : lines_(lines), file_(file), width_(width), measure_(measure) {}

    // A blank line parts paragraphs from each other and from links; links that follow each other stand
    // on consecutive lines, as a list.
    void paragraph(std::string_view text) {
        part(false);
        AddWrapped(lines_, HelpLineKind::Text, text, width_, measure_);
    }
    void link(const HelpLink& link) {
        part(true);
        const HelpTopic* target = file_.find(link.context);
        std::string_view text = link.text;
        // The target is tested too, as a HelpFile that did not come from the parser may lack the
        // topic.
        if (text.empty() && target) text = target->title;
        // The number goes up once per link, not per line, so the pieces of a wrapped link share
        // it.
        AddWrapped(lines_, HelpLineKind::Link, text, width_, measure_, link.context, links_++);
    }

private:
    void part(bool isLink) {
        // Nothing parts the first block from the rule above it. For paragraph, link, link,
        // paragraph, a blank goes before the first link and before the last paragraph, but not
        // between the links.
        if (started_ && !(isLink && lastWasLink_)) lines_.push_back({HelpLineKind::Blank, {}, 0, -1});
        started_ = true;
        lastWasLink_ = isLink;
    }

    std::vector<HelpLine>& lines_;
    const HelpFile& file_;
    int width_;
    const controls::MeasureText& measure_;
    bool started_ = false;
    bool lastWasLink_ = false;
    int links_ = 0;
};

void LayOutTopic(std::vector<HelpLine>& lines, const HelpFile& file, const HelpTopic& topic, int width,
                 const controls::MeasureText& measure) {
    AddWrapped(lines, HelpLineKind::Title, topic.title, width, measure);
    lines.push_back({HelpLineKind::Rule, {}, 0, -1});
    TopicLayout layout(lines, file, width, measure);
    auto link = topic.links.begin();
    // The loop runs one step past the last paragraph for the links that end the topic. With two
    // paragraphs, links at 0 come first and links at 2 come last.
    for (std::size_t i = 0; i <= topic.paragraphs.size(); ++i) {
        // The iterator only moves forward, so links must be in order of position; one that came
        // too late would be skipped together with those after it.
        for (; link != topic.links.end() && link->position == i; ++link)
            layout.link(*link);
        if (i < topic.paragraphs.size()) layout.paragraph(topic.paragraphs[i]);
    }
}

void LayOutIndex(std::vector<HelpLine>& lines, const HelpFile& file, int width,
                 const controls::MeasureText& measure) {
    AddWrapped(lines, HelpLineKind::Title, "Index", width, measure);
    lines.push_back({HelpLineKind::Rule, {}, 0, -1});
    int link = 0;
    // Entries are numbered like the file's topics, from 0, so the first topic is link 0.
    for (const HelpTopic& topic : file.topics)
        AddWrapped(lines, HelpLineKind::Entry, topic.title, width, measure, topic.context, link++);
}

} // namespace

std::vector<HelpLine> LayOutHelpPage(const HelpFile* file, const HelpPage& page, int width,
                                     const controls::MeasureText& measure) {
    std::vector<HelpLine> lines;
    switch (page.kind) {
    case HelpPage::Kind::Topic:
        // Without a file, or with a topic it lacks, the list stays empty rather than holding a
        // notice.
        if (const HelpTopic* topic = file ? file->find(page.context) : nullptr)
            LayOutTopic(lines, *file, *topic, width, measure);
        break;
    case HelpPage::Kind::Index:
        if (file) LayOutIndex(lines, *file, width, measure);
        break;
    case HelpPage::Kind::Notice:
        AddWrapped(lines, HelpLineKind::Notice, page.notice, width, measure);
        break;
    }
    return lines;
}

int CountHelpLinks(const std::vector<HelpLine>& lines) {
    int count = 0;
    for (const HelpLine& line : lines)
        count = std::max(count, line.link + 1);
    return count;
}

} // namespace plat::desktop
