// The help viewer: a top-level window "Tallyjar Help" with Index, Back and Close buttons over the page it
// shows. The page scrolls with Up, Down, Page Up, Page Down, Home and End, or with the scroll bar at its
// right.
//
// The keyboard stays with the viewer itself, as in the help programs of old: the buttons are pressed
// with their underlined letters (alone or with Alt), never tabbed to, and Escape closes the viewer as
// Alt+F4 does. The page's links (the index's entries, a topic's links) take a focus of their own: Tab and
// Shift+Tab move it from link to link round the page, showing the focused one highlighted and scrolling it
// into view; on the index Up and Down move it too. Enter or a click follows a link.
//
// Back returns to the page shown before: every page the viewer leaves for another (by a link, by Index or
// by the program's next request) is kept, with its scrolling and focused link, since the viewer opened.
// Back is gray while there is none.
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
inline constexpr int HelpBackButton = 4;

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
