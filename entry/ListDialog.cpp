#include "entry/ListDialog.h"

#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "common/ProgramDialog.h"
#include "platform/api/ListBox.h"
#include "platform/api/Window.h"
#include "state/Permissions.h"
#include "state/ProgramState.h"

namespace tjr {

namespace {

// The list box's redrawing, switched off while its lines are rebuilt.
constexpr std::uintptr_t kRedrawOff = 0;
constexpr std::uintptr_t kRedrawOn = 1;

// The list box takes its fixed-pitch cells and its scroll bar, centred where the template put it; the
// header moves with it so that its titles stand over the columns: the box draws its lines a border and
// a small margin in from its left edge.
void LayOutListAndHeader(plat::Wnd dialog, const ListControls& controls, int lineLength) {
    FitControlToText(controls.list, FitAlignment::CentredBesideScrollBar, lineLength, 0);
    const plat::Rect list = GetControlRect(controls.list);
    const plat::Rect header = GetControlRect(controls.header);
    const int left = list.left + program.metrics.fixedMaxCharWidth / 2 - 1;
    plat::MoveWindow(plat::GetControl(dialog, controls.header),
                     plat::Rect::fromSize(left, header.top, header.width(), header.height()), true);
    SetFixedFont(controls.header);
}

void HideControl(plat::Wnd dialog, int id) {
    plat::ShowWindow(plat::GetControl(dialog, id), plat::Show::Hide);
}

// The 1-based selected line, 0 when none is.
int SelectedLine(plat::Wnd dialog, const ListControls& controls) {
    return plat::ListGetCurSel(dialog, controls.list) + 1;
}

void Open(plat::Wnd dialog, const ListKind& kind) {
    LayOutListAndHeader(dialog, kind.controls, kind.lineLength);
    kind.fill();
    if (MayUpdate()) return;
    // Viewing only: nothing that changes the list is offered.
    HideControl(dialog, kind.controls.edit);
    HideControl(dialog, kind.controls.remove);
    for (const ListAddButton& add : kind.addButtons)
        HideControl(dialog, add.id);
}

void Add(const ListKind& kind, int mode) {
    program.entryDialogMode = mode;
    kind.edit();
    EnableControl(kind.controls.remove);
    EnableControl(kind.controls.edit);
    kind.fill();
}

void Edit(const ListKind& kind) {
    program.entryDialogMode = kEditEntry;
    kind.edit();
    kind.fill();
}

void Delete(const ListKind& kind) {
    kind.remove();
    for (const ListAddButton& add : kind.addButtons)
        EnableControl(add.id);
    kind.fill();
}

void Close(plat::Wnd dialog, const ListKind& kind) {
    RemoveHelpHook();
    plat::EndDialog(dialog, kind.controls.exit);
}

// The list's Add buttons and the buttons that open a dialog of their own (with the help hook handed to
// it); any other command changes nothing.
void HandleOtherButton(plat::Wnd dialog, const ListKind& kind, int command) {
    for (const ListAddButton& add : kind.addButtons)
        if (add.id == command) Add(kind, add.mode);
    for (const ListOpenButton& button : kind.openButtons)
        if (button.id == command) RunNested(dialog, button.open);
}

// Every action starts from the line the user selected last; Edit and Delete need one.
void HandleCommand(plat::Wnd dialog, const ListKind& kind, int command) {
    *kind.selection = SelectedLine(dialog, kind.controls);
    const bool selected = *kind.selection > 0;
    const ListControls& controls = kind.controls;
    if (command == controls.exit || command == plat::dialogid::Cancel) { // Escape or the system menu's Close
        Close(dialog, kind);
    } else if (command == controls.edit) {
        if (selected) Edit(kind);
    } else if (command == controls.remove) {
        if (selected) Delete(kind);
    } else {
        HandleOtherButton(dialog, kind, command);
    }
}

bool ListProc(const ListKind& kind, plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1) {
    if (id == plat::msg::InitDialog) {
        Open(dialog, kind);
        return false;
    }
    if (id != plat::msg::Command) return false;
    const int command = int(plat::LowWord(p1));
    const int code = int(plat::HighWord(p1));
    if (command == kind.controls.list) {
        // A double click on a line is Edit for a user who may change the account.
        if (code == plat::notify::DoubleClicked && MayUpdate())
            HandleCommand(dialog, kind, kind.controls.edit);
        return true;
    }
    if (code != plat::notify::Clicked) return false;
    HandleCommand(dialog, kind, command);
    return true;
}

} // namespace

void FillList(const ListKind& kind) {
    const plat::Wnd dialog = CurrentWindow();
    const int list = kind.controls.list;
    const int count = kind.lineCount();
    plat::SendControlMessage(dialog, list, plat::msg::SetRedraw, kRedrawOff);
    plat::ListResetContent(dialog, list);
    for (int slot = 1; slot <= count; ++slot)
        plat::ListAddString(dialog, list, kind.line(slot));
    plat::SendControlMessage(dialog, list, plat::msg::SetRedraw, kRedrawOn);
    if (count > 0) plat::ListSetCurSel(dialog, list, *kind.selection - 1);
    if (count == 0) {
        DisableControl(kind.controls.edit);
        DisableControl(kind.controls.remove);
    }
    if (count >= kind.maxLines) {
        for (const ListAddButton& add : kind.addButtons)
            DisableControl(add.id);
    }
}

void ShowList(const ListKind& kind) {
    RunProgramDialog(kind.dialogTemplate(), program.mainWindow, kind.helpTopic,
                     [&kind](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
                         return ListProc(kind, dialog, id, p1);
                     });
}

} // namespace tjr
