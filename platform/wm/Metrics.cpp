// System metrics and colours: the classic VGA figures the programs lay themselves out by.
#include "platform/api/Window.h"
#include "platform/wm/Session.h"

namespace plat {

// The screen size and the double-click time are asked of the current session at each call, so a
// caller must not treat them as constants; the other listed metrics are fixed pixel counts.
int GetSystemMetric(Metric m) {
    switch (m) {
    case Metric::ScreenWidth:
        return wm::Session::current().screenSize().width;
    case Metric::ScreenHeight:
        return wm::Session::current().screenSize().height;
    case Metric::CaptionHeight:
        return 20;
    case Metric::BorderWidth:
    case Metric::BorderHeight:
        return 1;
    case Metric::DialogFrameWidth:
    case Metric::DialogFrameHeight:
        return 4;
    case Metric::FrameWidth:
    case Metric::FrameHeight:
        return 4;
    case Metric::VScrollWidth:
    case Metric::HScrollHeight:
        return 17;
    case Metric::VScrollArrowHeight:
        return 17;
    case Metric::MenuHeight:
        return 18;
    case Metric::IconWidth:
    case Metric::IconHeight:
        return 32;
    case Metric::DoubleClickTime:
        return int(wm::Session::current().frontend().doubleClickTime());
    }
    // A metric with no case above gives 0, which a caller cannot tell from a real size of zero.
    return 0;
}

// Several roles share one colour, so text and background have to be changed as a pair: an active
// caption is white on navy, while an inactive one is black on white.
Color GetSysColor(SysColor c) {
    switch (c) {
    case SysColor::WindowBackground:
    case SysColor::ButtonHighlight:
    case SysColor::CaptionText:
    case SysColor::HighlightText:
        return colors::White;
    case SysColor::WindowText:
    case SysColor::ButtonText:
    case SysColor::WindowFrame:
    case SysColor::InactiveCaptionText:
        return colors::Black;
    case SysColor::ButtonFace:
        return colors::LightGray;
    case SysColor::ButtonShadow:
    case SysColor::GrayText:
        return colors::DarkGray;
    case SysColor::ActiveCaption:
    case SysColor::Highlight:
        return colors::Navy;
    case SysColor::InactiveCaption:
        return colors::White;
    case SysColor::AppWorkspace:
        return Rgb(0, 128, 128);
    }
    // A colour with no case above comes out black.
    return colors::Black;
}

} // namespace plat
