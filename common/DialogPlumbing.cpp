/*
 * Centres dialogs, routes F1 to a dialog and adjusts controls by id. Ids are looked up in the
 * current window, so a caller must make its own dialog current first or another window's controls
 * are addressed. InstallHelpHook remembers the current dialog and installs HelpFilter, which turns
 * F1 into HelpRequestMessage for that dialog until RemoveHelpHook clears both.
 */
#include "common/DialogPlumbing.h"

#include "common/CurrentWindow.h"
#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Help.h"
#include "platform/api/Keys.h"
#include "platform/api/Window.h"

namespace tjr {

namespace {

// The help hook: the dialog that gets help requests, and the installed filter. None while no dialog
// that uses the hook is open.
plat::Wnd hookedDialog;
// Set and cleared together with hookedDialog, which is the one tested to see whether a hook is in
// place.
plat::FilterId installedFilter = 0;

plat::Wnd Control(int id) {
    return plat::GetControl(CurrentWindow(), id);
}

// The font is selected before measuring because text metrics describe the font selected in the
// device context.
plat::TextMetrics FixedMetrics() {
    plat::ClientDC dc(CurrentWindow());
    dc.selectFont(plat::StockFont::SystemFixed);
    return dc.textMetrics();
}

} // namespace

void CentreDialog() {
    plat::Wnd dialog = CurrentWindow();
    plat::Wnd owner = plat::GetParent(dialog);
    plat::Rect p = owner ? plat::GetWindowRect(owner)
                         : plat::Rect{0, 0, plat::GetSystemMetric(plat::Metric::ScreenWidth),
                                      plat::GetSystemMetric(plat::Metric::ScreenHeight)};
    plat::Rect d = plat::GetWindowRect(dialog);
    int width = d.width();
    int height = d.height();
    // With an owner spanning 0 to 640 and a dialog 300 wide, x is 320 - 150 = 170.
    int x = (p.left + p.right) / 2 - width / 2;
    int y = (p.top + p.bottom) / 2 - height / 2;
    if (x < 1) x = 1;
    if (y < 1) y = 1;
    int screenWidth = plat::GetSystemMetric(plat::Metric::ScreenWidth);
    int screenHeight = plat::GetSystemMetric(plat::Metric::ScreenHeight);
    // This limit comes last and wins over the minimum of 1: a dialog 700 wide on a 640 screen ends
    // at x = -60, its right edge on the screen's.
    if (x + width > screenWidth) x = screenWidth - width;
    if (y + height > screenHeight) y = screenHeight - height;
    plat::MoveWindow(dialog, plat::Rect::fromSize(x, y, width, height), true);
    plat::BringToTop(dialog);
    SetCurrentWindow(dialog);
}

bool HelpFilter(int code, plat::Message& message) {
    // A negative code goes on to the next filter without being examined.
    if (code < 0) return plat::CallNextFilter(installedFilter, code, message);
    if (code == plat::filtercode::Dialog && message.id == plat::msg::KeyDown &&
        message.p1 == std::uintptr_t(plat::key::F1)) {
        plat::SendMessage(hookedDialog, HelpRequestMessage, message.window.value, 0);
        return true;
    }
    return false;
}

void InstallHelpHook() {
    // A second install is ignored while a hook stands, so a nested dialog gets the help requests
    // only if the outer hook was removed first.
    if (hookedDialog) return;
    hookedDialog = CurrentWindow();
    installedFilter = plat::InstallMessageFilter(HelpFilter);
}

void RemoveHelpHook() {
    if (!hookedDialog) return;
    plat::RemoveMessageFilter(installedFilter);
    installedFilter = 0;
    hookedDialog = {};
}

plat::Wnd HookedDialog() {
    return hookedDialog;
}

void ShowHelpTopic(int topic) {
    plat::ShowHelp(CurrentWindow(), helpFileName, plat::HelpCommand::Context, topic);
}

void ShowHelpIndex() {
    plat::ShowHelp(CurrentWindow(), helpFileName, plat::HelpCommand::Index);
}

void CheckControl(int id) {
    plat::SendMessage(Control(id), plat::buttonmsg::SetCheck, 1);
}
void UncheckControl(int id) {
    plat::SendMessage(Control(id), plat::buttonmsg::SetCheck, 0);
}
void EnableControl(int id) {
    plat::EnableWindow(Control(id), true);
}
void DisableControl(int id) {
    plat::EnableWindow(Control(id), false);
}
void SetFixedFont(int id) {
    plat::SetWindowFont(Control(id), plat::StockFont::SystemFixed, false);
}

// Both rectangles share one origin, so subtracting the dialog's corner, frame and caption leaves
// client coordinates. A control at left 150 in a dialog at left 100 with a frame of 4 gives 46.
plat::Rect GetControlRect(int id) {
    plat::Rect c = plat::GetWindowRect(Control(id));
    plat::Rect d = plat::GetWindowRect(CurrentWindow());
    int frameWidth = plat::GetSystemMetric(plat::Metric::DialogFrameWidth);
    int frameHeight = plat::GetSystemMetric(plat::Metric::DialogFrameHeight);
    int caption = plat::GetSystemMetric(plat::Metric::CaptionHeight);
    return {c.left - d.left - frameWidth, c.top - d.top - caption - frameHeight,
            c.right - d.left - frameWidth, c.bottom - d.top - caption - frameHeight};
}

void PlaceRightOf(int id, int anchorId) {
    int width = plat::GetWindowRect(Control(id)).width();
    plat::Rect anchor = GetControlRect(anchorId);
    // Starting one pixel inside the anchor lets the two borders overlap; the control keeps its
    // width but takes the anchor's height.
    plat::MoveWindow(Control(id), plat::Rect::fromSize(anchor.right - 1, anchor.top, width, anchor.height()),
                     true);
}

void FitControlToText(int id, FitAlignment alignment, int chars, int lines) {
    SetFixedFont(id);
    plat::Rect r = GetControlRect(id);
    plat::TextMetrics fixed = FixedMetrics();
    int h = fixed.height;
    int s = plat::GetSystemMetric(plat::Metric::VScrollWidth);
    // One spare cell is added: 10 characters of at most 8 pixels give 88.
    int w = (chars + 1) * fixed.maxCharWidth;
    int x = 0;
    switch (alignment) {
    case FitAlignment::LeftKept:
        x = r.left;
        break;
    case FitAlignment::Centred:
        x = (r.left + r.right - w) / 2;
        break;
    case FitAlignment::CentredBesideScrollBar:
        // Centres the text and scroll bar together. For a control from 100 to 300, s = 16 and w =
        // 88, x is 148; a list box then widens to 104 and ends at 252, keeping the centre at 200.
        x = (r.left + r.right - s - w) / 2;
        break;
    }
    int y = 0;
    int height = 0;
    if (lines == 0) {
        w += s;
        y = r.top - 1;
        height = r.bottom - r.top + 1;
    } else {
        // Placed from the old bottom edge. With h = 16 and bottom 100, one line gives y = 82 and
        // height 24; three lines give y = 81 and height 58, so added lines extend downward.
        y = r.bottom - h - 2;
        height = (3 * h) / 2;
        if (lines > 1) {
            y -= 1;
            height += (lines - 1) * (h + 1);
        }
    }
    plat::MoveWindow(Control(id), plat::Rect::fromSize(x, y, w, height), true);
}

} // namespace tjr
