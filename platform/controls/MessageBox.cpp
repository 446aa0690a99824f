// The standard message box: a modal dialog built at run time. Its size follows the text, wrapped to at
// most two thirds of the screen's width, beside the icon; the buttons sit centred below. The template
// carries the layout in dialog units, and the box puts every part on its exact pixel when it starts, so
// the text wraps in the box exactly as it was measured.
#include "platform/api/MessageBox.h"

#include "platform/api/Dialog.h"
#include "platform/controls/MessageBoxIcon.h"
#include "platform/controls/TextMeasure.h"
#include "platform/controls/TextWrap.h"
#include "platform/system/Cp1252.h"
#include "platform/system/SessionEnd.h"
#include "platform/wm/Dialogs.h"
#include "platform/wm/ScriptHooks.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace plat {

namespace {

constexpr int Margin = 14;      // around the contents
constexpr int IconGap = 14;     // between the icon and the text
constexpr int ButtonGap = 12;   // between two buttons
constexpr int ContentsGap = 14; // between the text and the buttons
constexpr int ButtonMinWidth = 72;
constexpr int ButtonHeight = 26;
constexpr int CaptionRoom = 48; // the caption bar's system box and some air beside the title
constexpr int TextId = 0xFFFF;
constexpr int IconId = 0xFFFE;
constexpr int OkId = static_cast<int>(BoxResult::Ok);
constexpr int CancelId = static_cast<int>(BoxResult::Cancel);

struct BoxPart {
    int id = 0;
    Rect rect; // client pixels
};

struct BoxLayout {
    Size client;
    std::vector<BoxPart> parts;
};

struct BoxButton {
    int id;
    const char* label;
};

std::vector<BoxButton> Buttons(const BoxStyle& style) {
    if (style.buttons == BoxButtons::Ok) return {{OkId, "OK"}};
    return {{OkId, "OK"}, {CancelId, "Cancel"}};
}

int DefaultId(const BoxStyle& style) {
    return style.buttons == BoxButtons::OkCancel && style.defaultButton == 2 ? CancelId : OkId;
}

BoxLayout LayOut(std::string_view text, std::string_view caption, const BoxStyle& style) {
    controls::TextMeasure measure(StockFont::System);
    auto width = [&measure](std::string_view s) { return measure.width(s); };
    TextMetrics metrics = measure.metrics();
    int maxClient = GetSystemMetric(Metric::ScreenWidth) * 2 / 3;
    bool hasIcon = style.icon != BoxIcon::None;

    int textLeft = Margin + (hasIcon ? controls::BoxIconSize + IconGap : 0);
    std::vector<std::string_view> lines =
        controls::WrapText(text, std::max(1, maxClient - textLeft - Margin), width);
    int textWidth = 0;
    for (std::string_view line : lines)
        textWidth = std::max(textWidth, width(line));
    int textHeight = static_cast<int>(lines.size()) * (metrics.height + metrics.externalLeading);
    int bodyHeight = std::max(textHeight, hasIcon ? controls::BoxIconSize : 0);

    std::vector<BoxButton> buttons = Buttons(style);
    int buttonWidth = ButtonMinWidth;
    for (const BoxButton& b : buttons)
        buttonWidth = std::max(buttonWidth, width(b.label) + 2 * Margin);
    int count = static_cast<int>(buttons.size());
    int rowWidth = count * buttonWidth + (count - 1) * ButtonGap;

    BoxLayout layout;
    layout.client.width = std::max({textLeft + textWidth + Margin, rowWidth + 2 * Margin,
                                    std::min(maxClient, width(caption) + CaptionRoom)});
    int buttonTop = Margin + bodyHeight + ContentsGap;
    layout.client.height = buttonTop + ButtonHeight + Margin;

    int x = (layout.client.width - rowWidth) / 2;
    for (const BoxButton& b : buttons) {
        layout.parts.push_back({b.id, Rect::fromSize(x, buttonTop, buttonWidth, ButtonHeight)});
        x += buttonWidth + ButtonGap;
    }
    // A text shorter than the icon is centred beside it.
    layout.parts.push_back(
        {TextId, Rect::fromSize(textLeft, Margin + (bodyHeight - textHeight) / 2, textWidth, textHeight)});
    if (hasIcon)
        layout.parts.push_back(
            {IconId, Rect::fromSize(Margin, Margin, controls::BoxIconSize, controls::BoxIconSize)});
    return layout;
}

// Dialog units that come near the pixels; the box corrects them to the exact pixels when it starts.
DialogItem Item(const char* className, std::string text, int id, const Rect& r, std::uint32_t itemStyle) {
    Size base = DialogBaseUnits();
    DialogItem item;
    item.className = className;
    item.text = std::move(text);
    item.id = id;
    item.x = r.left * 4 / base.width;
    item.y = r.top * 8 / base.height;
    item.cx = (r.width() * 4 + base.width - 1) / base.width;
    item.cy = (r.height() * 8 + base.height - 1) / base.height;
    item.style = itemStyle;
    return item;
}

const Rect& PartRect(const BoxLayout& layout, int id) {
    return std::find_if(layout.parts.begin(), layout.parts.end(),
                        [id](const BoxPart& p) { return p.id == id; })
        ->rect;
}

DialogTemplate MakeTemplate(const BoxLayout& layout, std::string_view text, std::string_view caption,
                            const BoxStyle& style) {
    DialogTemplate t;
    t.name = "MessageBox";
    t.caption = caption;
    Size base = DialogBaseUnits();
    t.cx = (layout.client.width * 4 + base.width - 1) / base.width;
    t.cy = (layout.client.height * 8 + base.height - 1) / base.height;
    // The default button comes first, so it is the first tab stop and takes the focus.
    std::vector<BoxButton> buttons = Buttons(style);
    std::stable_partition(buttons.begin(), buttons.end(),
                          [&](const BoxButton& b) { return b.id == DefaultId(style); });
    std::uint32_t group = style::Group;
    for (const BoxButton& b : buttons) {
        std::uint32_t kind = b.id == DefaultId(style) ? buttonstyle::DefPushButton : buttonstyle::PushButton;
        t.items.push_back(
            Item(controlclass::Button, b.label, b.id, PartRect(layout, b.id), kind | style::TabStop | group));
        group = 0;
    }
    t.items.push_back(
        Item(controlclass::Static, std::string(text), TextId, PartRect(layout, TextId), staticstyle::Left));
    if (style.icon != BoxIcon::None) {
        t.items.push_back(Item(controls::BoxIconClassName, "", IconId, PartRect(layout, IconId),
                               static_cast<std::uint32_t>(style.icon)));
    }
    return t;
}

// Over the owner's window, or the screen without an owner, and kept on the screen.
Point CentredPosition(Wnd owner, Size window) {
    Size screen{GetSystemMetric(Metric::ScreenWidth), GetSystemMetric(Metric::ScreenHeight)};
    Rect over{0, 0, screen.width, screen.height};
    if (owner && IsWindowVisible(owner) && !IsIconic(GetTopLevel(owner)))
        over = GetWindowRect(GetTopLevel(owner));
    int x = (over.left + over.right) / 2 - window.width / 2;
    int y = (over.top + over.bottom) / 2 - window.height / 2;
    x = std::max(0, std::min(x, screen.width - window.width));
    y = std::max(0, std::min(y, screen.height - window.height));
    return {x, y};
}

void PlaceParts(Wnd box, Wnd owner, const BoxLayout& layout) {
    Rect frame = GetWindowRect(box);
    Rect client = GetClientRect(box);
    Size window{layout.client.width + frame.width() - client.width(),
                layout.client.height + frame.height() - client.height()};
    Point at = CentredPosition(owner, window);
    MoveWindow(box, Rect::fromSize(at.x, at.y, window.width, window.height), true);
    for (const BoxPart& part : layout.parts)
        MoveWindow(GetControl(box, part.id), part.rect, true);
}

// While the session ends nobody may be there to answer: the box is written to standard error, caption
// and text on one line, and answered as its default button would be.
BoxResult AnswerUnseen(std::string_view text, std::string_view caption, const BoxStyle& style) {
    std::string line = std::string(caption) + ": " + std::string(text);
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::fprintf(stderr, "%s\n", sys::Cp1252ToUtf8(line).c_str());
    return DefaultId(style) == CancelId ? BoxResult::Cancel : BoxResult::Ok;
}

} // namespace

BoxResult MessageBox(Wnd owner, std::string_view text, std::string_view caption, const BoxStyle& style) {
    if (sys::EndRequested()) return AnswerUnseen(text, caption, style);
    BoxLayout layout = LayOut(text, caption, style);
    DialogTemplate t = MakeTemplate(layout, text, caption, style);
    bool okOnly = style.buttons == BoxButtons::Ok;
    int defaultId = DefaultId(style);
    DialogProc proc = [&layout, owner, okOnly, defaultId](Wnd box, MessageId id, std::uintptr_t p1,
                                                          std::intptr_t) {
        if (id == msg::InitDialog) {
            PlaceParts(box, owner, layout);
            SetFocus(GetControl(box, defaultId));
            return true;
        }
        if (id == msg::Command && HighWord(p1) == notify::Clicked) {
            int command = static_cast<int>(LowWord(p1));
            // Escape and Close send command 2; an OK-only box has no other answer than OK.
            if (command == CancelId) EndDialog(box, okOnly ? OkId : CancelId);
            if (command == OkId) EndDialog(box, OkId);
            return true;
        }
        return false;
    };
    wm::NoteMessageBox(caption, text, style.icon, style.buttons, defaultId == CancelId ? 2 : 1);
    int result = wm::RunModalDialog(t, owner, proc, 0, filtercode::MessageBox);
    if (result == CancelId) return BoxResult::Cancel;
    if (result == OkId) return BoxResult::Ok;
    return okOnly ? BoxResult::Ok : BoxResult::Cancel; // the box could not be shown
}

} // namespace plat
