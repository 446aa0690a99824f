// What each message box shows: the numbered error texts, the question and information texts, and the
// buttons and icon of each kind of box. Code 0 of every box shows the prepared caption and text.
#pragma once

#include "platform/api/MessageBox.h"

#include <string>
#include <string_view>

namespace tjr {

enum class BoxKind {
    Error,
    Question,
    Information
};

struct BoxContent {
    std::string caption;
    std::string text;
    plat::BoxStyle style;
};

// The text of a numbered error (empty for 0 and for numbers the table does not hold).
std::string_view ErrorText(int code);

// The caption, text, buttons, default button and icon of box `kind` for message `code`. A number the
// table holds no text for shows "Message <number>".
BoxContent BoxFor(BoxKind kind, int code);

} // namespace tjr
