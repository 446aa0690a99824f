// The help viewer: a top-level window "Tallyjar Help" with an Index and a Close button over the page it
// shows. The page scrolls with Up, Down, Page Up, Page Down, Home and End, or with the scroll bar at its
// right. On the index, Up and Down choose an entry and Enter or a click opens it.
#pragma once

#include "platform/api/Window.h"
#include "platform/desktop/HelpFile.h"
#include "platform/desktop/HelpPage.h"

#include <memory>
#include <string>

namespace plat::desktop {

inline constexpr const char* HelpViewerTitle = "Tallyjar Help";
inline constexpr const char* HelpViewerClass = "PlatformHelpViewer";
inline constexpr int HelpIndexButton = 1;
inline constexpr int HelpCloseButton = 2;
inline constexpr int HelpScrollBar = 3;

void RegisterHelpViewerClass();

// The viewer's window, or none while it is closed.
Wnd FindHelpViewer();

// Opens the viewer beside the owner's window, or brings it forward, to show a page of a file (null when
// the file could not be had; the Index button is then disabled). fileName is the name the program asked
// for.
Wnd ShowHelpPage(Wnd owner, std::string_view fileName, std::shared_ptr<const HelpFile> file, HelpPage page);

// The file name of the request the viewer shows.
std::string HelpViewerFileName(Wnd viewer);

} // namespace plat::desktop
