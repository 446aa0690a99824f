// The help engine's requests: each is reported to the session's observer (UI scripts expect them) and
// shown in the help viewer.
#include "platform/api/Help.h"

#include "platform/accessories/HelpViewer.h"
#include "platform/accessories/TextCase.h"
#include "platform/wm/Session.h"

namespace plat {

namespace {

// Compares only what HelpFileBaseName keeps of each name, ignoring case, so differently written
// names can stand for one help file.
bool SameFile(std::string_view a, std::string_view b) {
    return accessories::EqualIgnoringCase(accessories::HelpFileBaseName(a), accessories::HelpFileBaseName(b));
}

void Report(std::string_view file, std::optional<int> topic) {
    wm::Session& s = wm::Session::current();
    if (s.observer) s.observer->helpRequested(file, topic);
}

} // namespace

bool ShowHelp(Wnd owner, std::string_view file, HelpCommand cmd, int topic) {
    using accessories::HelpPage;
    // Quit is answered before Report, so the observer never hears of it. It closes the viewer only
    // while that shows this same file, and returns true even when there was nothing to close.
    if (cmd == HelpCommand::Quit) {
        Wnd viewer = accessories::FindHelpViewer();
        if (viewer && SameFile(accessories::HelpViewerFileName(viewer), file)) DestroyWindow(viewer);
        return true;
    }
    // Reported before the file is opened, so the observer also learns of requests that fail; only
    // Context carries a topic.
    Report(file, cmd == HelpCommand::Context ? std::optional<int>(topic) : std::nullopt);

    std::shared_ptr<const accessories::HelpFile> help;
    HelpPage page;
    auto opened = accessories::OpenHelpFile(file);
    if (!opened) {
        page.notice = opened.error();
    } else {
        help = std::make_shared<const accessories::HelpFile>(std::move(*opened));
        if (cmd == HelpCommand::Index) {
            page.kind = HelpPage::Kind::Index;
        } else if (help->find(topic)) {
            page.kind = HelpPage::Kind::Topic;
            page.context = topic;
        } else {
            page.notice = "Topic " + std::to_string(topic) + " is not in the help file " +
                          std::string(accessories::HelpFileBaseName(file)) + ".";
        }
    }
    // Read before page is moved from below. A failed request still puts its notice in the viewer,
    // because ShowHelpPage runs first in the &&, but the caller gets false.
    bool shown = page.kind != HelpPage::Kind::Notice;
    return accessories::ShowHelpPage(owner, file, std::move(help), std::move(page)) && shown;
}

} // namespace plat
