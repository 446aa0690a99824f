/*
 * Measures a control's text the way its painting lays it out and describes the first thing that
 * does not fit. TextOverflow picks the check by class name: a button's text is one line held
 * against the room its kind leaves, while a text static's is wrapped and held against width and
 * height. The checks return only the reason, and TextOverflow puts the quoted text before it.
 */
#include "platform/controls/TextFit.h"

#include "platform/api/Dialog.h"
#include "platform/controls/ButtonKinds.h"
#include "platform/controls/Mnemonic.h"
#include "platform/controls/StylePainter.h"
#include "platform/controls/TextWrap.h"

#include <string_view>

namespace plat::controls {

namespace {

std::string TooWide(int width, int room) {
    return std::to_string(width) + " pixels wide in a room of " + std::to_string(room);
}

// A single line that the painting centres or places beside a mark: it shows whole when it is no wider
// than the room.
std::optional<std::string> LineOverflow(const DeviceContext& dc, std::string_view text, int room) {
    int width = MnemonicExtent(dc, text).width;
    if (width <= room) return std::nullopt;
    return TooWide(width, room);
}

// Statics wrap at blanks: each word must fit a line, and the lines the height.
std::optional<std::string> WrappedOverflow(const DeviceContext& dc, std::string_view text,
                                           const Rect& client) {
    auto measure = [&dc](std::string_view s) { return MnemonicExtent(dc, s).width; };
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \r\n", start);
        if (end == std::string_view::npos) end = text.size();
        int width = measure(text.substr(start, end - start));
        // A word wider than the control has to be caught here, because WrapText would split it and
        // the line count alone would not show that.
        if (width > client.width()) {
            return "the word \"" + std::string(text.substr(start, end - start)) + "\" is " +
                   TooWide(width, client.width());
        }
        // Two separators in a row give an empty word between them; after the last word, start lies
        // beyond the end and the loop stops.
        start = end + 1;
    }
    TextMetrics metrics = dc.textMetrics();
    int lines = int(WrapText(text, client.width(), measure).size());
    // The gap below the last line does not count: three lines of 13 pixels with a leading of 2
    // need 3 * 15 - 2 = 43.
    int height = lines * (metrics.height + metrics.externalLeading) - metrics.externalLeading;
    if (height <= client.height()) return std::nullopt;
    return std::to_string(lines) + " lines " + std::to_string(height) + " pixels high in a room of " +
           std::to_string(client.height());
}

std::optional<std::string> ButtonOverflow(Wnd w, const DeviceContext& dc, std::string_view text) {
    switch (ButtonType(w)) {
    case buttonstyle::PushButton:
    case buttonstyle::DefPushButton:
        // PushButtonTextRoom takes 8 pixels off the width, so a button 54 wide has room for 46.
        return LineOverflow(dc, text, PushButtonTextRoom(GetClientRect(w)));
    case buttonstyle::CheckBox:
    case buttonstyle::RadioButton:
        return LineOverflow(dc, text, CheckButtonTextRoom(w));
    case buttonstyle::GroupBox:
        return LineOverflow(dc, text, GroupBoxTextRoom(w));
    default:
        return std::nullopt;
    }
}

bool IsTextStatic(Wnd w) {
    std::uint32_t type = GetWindowStyle(w) & staticstyle::TypeMask;
    return type == staticstyle::Left || type == staticstyle::Center || type == staticstyle::Right;
}

} // namespace

std::optional<std::string> TextOverflow(Wnd control) {
    std::string text = GetWindowText(control);
    if (text.empty()) return std::nullopt;
    ClientDC dc(control);
    // Extents depend on the selected font, so the control's own goes in before anything is
    // measured.
    dc.selectFont(GetWindowFont(control));
    std::string kind = GetClassName(control);
    std::optional<std::string> overflow;
    if (kind == controlclass::Button) overflow = ButtonOverflow(control, dc, text);
    if (kind == controlclass::Static && IsTextStatic(control))
        overflow = WrappedOverflow(dc, text, GetClientRect(control));
    if (overflow) return "\"" + text + "\": " + *overflow;
    return std::nullopt;
}

} // namespace plat::controls
