// The UI-script actions that click on an edit field's text: `dblclick ID char N` and
// `tripleclick ID [char N]`. They inject real mouse input in quick succession, so the field sees the
// double click, and the press after it, as a user's hand would make them.
#pragma once

#include "platform/api/Handles.h"
#include "platform/frontend/Frontend.h"
#include "platform/system/Script.h"

#include <string>

namespace plat::frontend {

// Clicks the field as often as the action says; the reason it cannot, or an empty string when done.
std::string ClickOnText(InputSink& sink, Wnd field, const script::ClickOnText& action);

} // namespace plat::frontend
