#include "platform/desktop/HelpPage.h"

namespace plat::desktop {

namespace {

void AddWrapped(std::vector<HelpLine>& lines, HelpLineKind kind, std::string_view text, int width,
                const controls::MeasureText& measure, int context = 0) {
    for (std::string_view piece : controls::WrapText(text, width, measure))
        lines.push_back({kind, std::string(piece), context});
}

void LayOutTopic(std::vector<HelpLine>& lines, const HelpTopic& topic, int width,
                 const controls::MeasureText& measure) {
    AddWrapped(lines, HelpLineKind::Title, topic.title, width, measure);
    lines.push_back({HelpLineKind::Rule, {}, 0});
    for (std::size_t i = 0; i < topic.paragraphs.size(); ++i) {
        if (i > 0) lines.push_back({HelpLineKind::Blank, {}, 0});
        AddWrapped(lines, HelpLineKind::Text, topic.paragraphs[i], width, measure);
    }
}

void LayOutIndex(std::vector<HelpLine>& lines, const HelpFile& file, int width,
                 const controls::MeasureText& measure) {
    AddWrapped(lines, HelpLineKind::Title, "Index", width, measure);
    lines.push_back({HelpLineKind::Rule, {}, 0});
    for (const HelpTopic& topic : file.topics)
        AddWrapped(lines, HelpLineKind::Entry, topic.title, width, measure, topic.context);
}

} // namespace

std::vector<HelpLine> LayOutHelpPage(const HelpFile* file, const HelpPage& page, int width,
                                     const controls::MeasureText& measure) {
    std::vector<HelpLine> lines;
    switch (page.kind) {
    case HelpPage::Kind::Topic:
        if (const HelpTopic* topic = file ? file->find(page.context) : nullptr)
            LayOutTopic(lines, *topic, width, measure);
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

} // namespace plat::desktop
