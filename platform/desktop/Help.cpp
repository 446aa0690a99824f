// The help engine's requests: each is reported to the session's observer (UI scripts expect them) and
// shown in the help viewer.
#include "platform/api/Help.h"

#include "platform/desktop/HelpViewer.h"
#include "platform/desktop/TextCase.h"
#include "platform/wm/Session.h"

namespace plat {

namespace {

// Folders are left out of the comparison, so a program may name its file with or without a path.
bool SameFile(std::string_view a, std::string_view b) {
    return desktop::EqualIgnoringCase(desktop::HelpFileBaseName(a), desktop::HelpFileBaseName(b));
}

// No topic is passed for requests other than Context, whose number would mean nothing.
void Report(std::string_view file, std::optional<int> topic) {
    wm::Session& s = wm::Session::current();
    if (s.observer) s.observer->helpRequested(file, topic);
}

} // namespace

bool ShowHelp(Wnd owner, std::string_view file, HelpCommand cmd, int topic) {
    using desktop::HelpPage;
    // Quit closes the viewer only while it shows this program's file, so one program cannot close
    // another's help. It succeeds even with nothing to close, and it is not reported.
    if (cmd == HelpCommand::Quit) {
        Wnd viewer = desktop::FindHelpViewer();
        if (viewer && SameFile(desktop::HelpViewerFileName(viewer), file)) DestroyWindow(viewer);
        return true;
    }
    Report(file, cmd == HelpCommand::Context ? std::optional<int>(topic) : std::nullopt);

    std::shared_ptr<const desktop::HelpFile> help;
    HelpPage page;
    auto opened = desktop::OpenHelpFile(file);
    if (!opened) {
        // A file that fails to open still brings up the viewer, with the error as a notice and no
        // file, which leaves its Index button disabled.
        page.notice = opened.error();
    } else {
        // The file is shared because the viewer's history and the pages reached by links hold on
        // to it after this call.
        help = std::make_shared<const desktop::HelpFile>(std::move(*opened));
        if (cmd == HelpCommand::Index) {
            page.kind = HelpPage::Kind::Index;
        } else if (help->find(topic)) {
            page.kind = HelpPage::Kind::Topic;
            page.context = topic;
        } else {
            page.notice = "Topic " + std::to_string(topic) + " is not in the help file " +
                          std::string(desktop::HelpFileBaseName(file)) + ".";
        }
    }
    // A notice counts as failure although the viewer appears. The kind is read here because the
    // page is moved away in the next line.
    bool shown = page.kind != HelpPage::Kind::Notice;
    return desktop::ShowHelpPage(owner, file, std::move(help), std::move(page)) && shown;
}

} // namespace plat
