// The standard message box: a caption, a wrapped text, an icon and OK or OK + Cancel buttons. Modal to
// its owner and centred over it, or over the screen without an owner.
#pragma once

#include "platform/api/Handles.h"

#include <string_view>

namespace plat {

enum class BoxIcon {
    None,
    Stop,
    Question,
    Information
};
enum class BoxButtons {
    Ok,
    OkCancel
};
enum class BoxResult {
    Ok = 1,
    Cancel = 2
};

struct BoxStyle {
    BoxButtons buttons = BoxButtons::Ok;
    BoxIcon icon = BoxIcon::None;
    int defaultButton = 1; // 1: the first button, 2: the second
};

BoxResult MessageBox(Wnd owner, std::string_view text, std::string_view caption, const BoxStyle& style);

} // namespace plat
