// The help engine: shows topics of a help file in the platform's help viewer, a top-level window
// "Tallyjar Help" beside the program's own windows.
//
// Help files are UTF-8 text (see README, "Help files"): topics keyed by context number, each with a title
// line and paragraphs. A file is looked up by its name, ignoring case, in the program's own folder and
// then in the current folder.
#pragma once

#include "platform/api/Handles.h"

#include <string_view>

namespace plat {

enum class HelpCommand {
    Context, // the topic with the given context number
    Index,   // the list of all topics of the file
    Quit     // the program no longer needs the file: the viewer closes if this program opened it
};

// Opens or reuses the viewer for a request; the next request replaces what it shows. owner is the window
// that asks (the viewer opens beside it but does not belong to it); topic counts for Context only.
// Returns false when the file or the topic cannot be shown: the viewer then says so in one line.
bool ShowHelp(Wnd owner, std::string_view file, HelpCommand cmd, int topic = 0);

} // namespace plat
