#include "register/Toolbar.h"

#include "entry/ButtonFaces.h"
#include "entry/ToolbarIcons.h"
#include "platform/api/Dialog.h"
#include "platform/api/Resources.h"
#include "platform/api/Window.h"
#include "state/AccountData.h"
#include "state/Permissions.h"
#include "state/ProgramState.h"

#include <array>
#include <string_view>

namespace tjr {

namespace {

// Columns and widths leave one character between neighbours: Withdraw covers 16 to 33, Deposit
// starts at 35, and the last column ends just before the balance box at 71.
struct ToolButton {
    int id;
    std::string_view label; // trailing blanks shift the centred label left, as they always did
    const char* icon;
    int column;        // in system-font character widths
    int widthInChars;  // likewise
    bool secondRow;    // on toolbarSecondTop rather than toolbarTop
    bool changesEntry; // exists only when the account may be changed
};

// In creation order.
constexpr std::array<ToolButton, 6> kToolButtons = {{
    {kWithdrawButtonId, "Withdraw", "C_WITHDRAW", 16, 18, false, true},
    {kDepositButtonId, "Deposit", "C_DEPOSIT", 35, 17, false, true},
    {kGoalsButtonId, "Goals  ", "C_GOALS", 53, 17, false, false},
    {kEditButtonId, "Edit   ", "C_EDIT", 16, 18, true, true},
    {kDeleteButtonId, "Delete", "C_DELETE", 35, 17, true, true},
    {kGraphButtonId, "Graph  ", "C_GRAPH", 53, 17, true, false},
}};

const ToolButton* FindToolButton(int id) {
    for (const ToolButton& b : kToolButtons) {
        if (b.id == id) return &b;
    }
    return nullptr;
}

plat::Rect PlaceOf(const ToolButton& b) {
    const int cw = program.metrics.sysCharWidth;
    const RegisterLayout& g = program.registerLayout;
    return plat::Rect::fromSize(b.column * cw, b.secondRow ? g.toolbarSecondTop : g.toolbarTop,
                                b.widthInChars * cw, g.toolButtonHeight);
}

bool Exists(const ToolButton& b) {
    return !b.changesEntry || MayUpdate();
}

} // namespace

void CreateToolButtons() {
    for (const ToolButton& b : kToolButtons) {
        if (!Exists(b)) continue;
        plat::CreateParams p;
        p.className = plat::controlclass::Button;
        p.style = plat::style::Child | plat::style::Visible | plat::buttonstyle::OwnerDraw;
        p.rect = PlaceOf(b);
        p.parent = program.mainWindow;
        p.id = b.id;
        plat::CreateWindow(p);
    }
}

void DestroyToolButtons() {
    for (const ToolButton& b : kToolButtons) {
        if (!Exists(b)) continue;
        // The buttons' handles are not kept, so each one is looked up by its id; one that is not
        // found is skipped.
        if (plat::Wnd button = plat::GetControl(program.mainWindow, b.id)) plat::DestroyWindow(button);
    }
}

void DrawToolButton(const plat::DrawItemInfo& request) {
    const ToolButton* b = FindToolButton(request.controlId);
    // Requests for the calculator and calendar buttons arrive here too and end at this test.
    if (!b || !request.dc) return;
    const ButtonFace face = FaceFor(request);
    if (face == ButtonFace::None) return;
    plat::DeviceContext& dc = *request.dc;
    const plat::Rect r = request.rect;
    DrawButtonFace(dc, r, face);
    const int h = program.registerLayout.toolButtonHeight;
    const int w = r.width();
    const int shift = face == ButtonFace::Pressed ? 2 : 0;
    // The 32-pixel icon is centred vertically, and the same margin is used at its left. A button
    // 48 high gives 8, or 10 when pressed, so the icon moves down and right with the face.
    const int m = (h - 32) / 2 + shift;
    dc.drawBitmap(r.left + m, r.top + m, ToolbarIcon(b->icon));
    dc.selectFont(plat::StockFont::System);
    dc.setBackgroundMode(plat::BackgroundMode::Opaque);
    dc.setBackgroundColor(plat::Rgb(192, 192, 192));
    dc.setTextColor(plat::colors::Black);
    dc.setTextAlign(plat::TextAlign::Center);
    // The label is centred between the icon's right edge and the button's. For a width of 144 and
    // a height of 48 the centre is (8 + 32 + 144) / 2 = 92; pressed it is 93 + 2 = 95, because m
    // already contains the shift.
    dc.textOut(r.left + (m + 32 + w) / 2 + shift, r.top + (h - program.metrics.sysLineHeight) / 2 + shift,
               b->label);
}

} // namespace tjr
