// Dialogs: creation from templates, the dialog window procedure, the modal loop and the keyboard
// handling that every dialog shares (Tab order, arrows within a group of radio buttons choosing the
// button they reach, Enter for the default push button, Escape and Close for Cancel's command).
#include "platform/wm/Dialogs.h"

#include "platform/api/Controls.h"
#include "platform/api/Keys.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/gfx/Font.h"
#include "platform/wm/Frame.h"
#include "platform/wm/Session.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace plat::wm {

namespace {

constexpr const char* DialogClassName = "#Dialog";

// Puts the focus on a control as Tab does: an edit field gets all its text selected.
void FocusControl(Wnd control) {
    Session::current().setFocus(control);
    if (SendMessage(control, msg::GetDialogCode) & dlgcode::HasSetSel)
        SendMessage(control, editmsg::SetSel, 0, -1);
}

DialogState* StateOf(Wnd w) {
    WindowObject* o = Session::current().find(w);
    return o ? o->dialog.get() : nullptr;
}

LResult DialogDefault(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    Session& s = Session::current();
    switch (id) {
    case msg::Close:
        // Closing a dialog is the same as Escape: Cancel's command, whether or not it has that button.
        s.send(w, msg::Command, MakeWords(dialogid::Cancel, notify::Clicked),
               LResult(GetControl(w, dialogid::Cancel).value));
        return 0;
    case msg::EraseBackground: {
        auto* dc = reinterpret_cast<DeviceContext*>(p1);
        if (dc) dc->fillRect(GetClientRect(w), SolidBrush(GetSysColor(SysColor::WindowBackground)));
        return 1;
    }
    case msg::SetFocus: {
        Wnd first = NextTabStop(w, {}, false);
        if (first) FocusControl(first);
        return 0;
    }
    default:
        return s.defaultProc(w, id, p1, p2);
    }
}

LResult DialogWindowProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    DialogState* state = StateOf(w);
    if (state && state->procedure) {
        state->messageResult = 0;
        DialogProc proc = state->procedure; // the dialog may be destroyed while it runs
        if (proc(w, id, p1, p2)) {
            DialogState* after = StateOf(w);
            return after && after->messageResult ? after->messageResult : 1;
        }
        if (!Session::current().find(w)) return 0;
    }
    return DialogDefault(w, id, p1, p2);
}

bool IsRadioButton(Wnd w) {
    return w && (SendMessage(w, msg::GetDialogCode) & dlgcode::RadioButton);
}

std::vector<Wnd> RadioButtonsOfGroup(Wnd member) {
    std::vector<Wnd> radios;
    for (Wnd c : controls::ControlGroup(member)) {
        if (IsWindowVisible(c) && IsWindowEnabled(c) && IsRadioButton(c)) radios.push_back(c);
    }
    return radios;
}

// Up and Left move to the previous radio button of the group, Down and Right to the next, round the ends.
Wnd NextRadioButton(Wnd from, bool backwards) {
    std::vector<Wnd> radios = RadioButtonsOfGroup(from);
    auto it = std::find(radios.begin(), radios.end(), from);
    if (it == radios.end()) return {};
    std::size_t i = std::size_t(it - radios.begin());
    std::size_t n = radios.size();
    return radios[backwards ? (i + n - 1) % n : (i + 1) % n];
}

// Tab leaves a group of radio buttons as a whole; in a group of exclusive buttons only the checked one
// takes the focus.
Wnd NextTabTarget(Wnd dialog, Wnd from, bool backwards) {
    std::vector<Wnd> leaving = IsRadioButton(from) ? controls::ControlGroup(from) : std::vector<Wnd>{};
    Wnd next = NextTabStop(dialog, from, backwards);
    for (std::size_t tries = GetChildren(dialog).size(); tries > 0 && next != from; --tries) {
        if (std::find(leaving.begin(), leaving.end(), next) == leaving.end()) break;
        next = NextTabStop(dialog, next, backwards);
    }
    if (!IsRadioButton(next)) return next;
    for (Wnd r : RadioButtonsOfGroup(next)) {
        if (SendMessage(r, buttonmsg::GetCheck)) return r;
    }
    return next;
}

bool IsPushButton(Wnd w) {
    if (!w || GetClassName(w) != controlclass::Button) return false;
    std::uint32_t type = GetWindowStyle(w) & buttonstyle::TypeMask;
    return type == buttonstyle::PushButton || type == buttonstyle::DefPushButton;
}

int TemplateDefault(const DialogTemplate& tmpl) {
    for (const DialogItem& item : tmpl.items) {
        if (item.className == controlclass::Button &&
            (item.style & buttonstyle::TypeMask) == buttonstyle::DefPushButton) {
            return item.id;
        }
    }
    return 1;
}

Wnd CreateItem(const DialogItem& item, Wnd dialog) {
    CreateParams c;
    c.className = item.className;
    c.text = item.text;
    c.style = item.style | style::Child | (item.hidden ? 0 : style::Visible);
    c.rect = DialogUnitsToPixels(item.x, item.y, item.cx, item.cy);
    c.parent = dialog;
    c.id = item.id;
    return Session::current().create(c);
}

// "dialog NAME ("Caption") cannot open: item 3 (id 201, class "Edti"): no such window class"
std::string Describe(const DialogFailure& f) {
    std::string text = "dialog ";
    if (!f.templateName.empty()) text.append(f.templateName).append(" ");
    text.append("(\"").append(f.caption).append("\") cannot open: item ").append(std::to_string(f.item));
    text.append(" (id ").append(std::to_string(f.id));
    text.append(", class \"").append(f.className).append("\"): ");
    return text.append(f.reason);
}

// A template the program cannot have meant: said on standard error and to the observer (the transcript
// of a UI script run), so that the programmer sees it at once instead of a dialog missing a control.
void ReportFailedItem(const DialogTemplate& tmpl, int index) {
    Session& s = Session::current();
    const DialogItem& item = tmpl.items[std::size_t(index)];
    DialogFailure failure{
        tmpl.name,
        tmpl.caption,
        index,
        item.id,
        item.className,
        s.findClass(item.className) ? "the control refused to be created" : "no such window class"};
    std::fprintf(stderr, "platform: %s\n", Describe(failure).c_str());
    if (s.observer) s.observer->dialogFailed(failure);
}

// Destroys a dialog that failed while being built. It never opened, so neither the program's procedure
// nor the observer hears of its end.
void DiscardDialog(Wnd dialog) {
    Session& s = Session::current();
    s.get(dialog).dialog.reset();
    SessionObserver* observer = std::exchange(s.observer, nullptr);
    s.destroy(dialog);
    s.observer = observer;
}

Wnd CreateDialogWindow(const DialogTemplate& tmpl, Wnd owner, DialogProc proc, bool modal) {
    Session& s = Session::current();
    Rect client = DialogUnitsToPixels(tmpl.x, tmpl.y, tmpl.cx, tmpl.cy);
    if (WindowObject* o = s.find(owner)) {
        Point origin = s.clientOriginOnScreen(s.topLevelOf(*o));
        client = client.offset(origin.x, origin.y);
    }
    CreateParams params;
    params.className = DialogClassName;
    params.text = tmpl.caption;
    params.style = (tmpl.style & ~(style::Visible | style::Child)) | style::Popup;
    params.rect = WindowRectForClient(params.style, client);
    params.parent = owner;
    Wnd dialog = s.create(params);
    if (!dialog) return {};
    WindowObject& d = s.get(dialog);
    d.dialog = std::make_unique<DialogState>();
    d.dialog->procedure = std::move(proc);
    d.dialog->modal = modal;
    d.dialog->templateDefault = d.dialog->currentDefault = TemplateDefault(tmpl);
    for (std::size_t i = 0; i < tmpl.items.size(); ++i) {
        if (!CreateItem(tmpl.items[i], dialog)) {
            DiscardDialog(dialog);
            ReportFailedItem(tmpl, int(i));
            return {};
        }
    }
    return dialog;
}

// Sends the initialisation and puts the focus on the first tab stop unless the dialog chose one.
void InitialiseDialog(Wnd dialog, std::intptr_t param) {
    Session& s = Session::current();
    Wnd first = NextTabStop(dialog, {}, false);
    s.send(dialog, msg::InitDialog, first.value, param);
    if (!s.find(dialog)) return;
    ShowWindow(dialog, Show::Normal);
    Wnd focus = s.focus();
    WindowObject* f = s.find(focus);
    if (!f || &s.topLevelOf(*f) != &s.get(dialog) || focus == dialog) {
        if (first) {
            s.setFocus(first);
            if (SendMessage(first, msg::GetDialogCode) & dlgcode::HasSetSel)
                SendMessage(first, editmsg::SetSel, 0, -1);
        }
    }
    if (s.observer) s.observer->dialogShown(dialog);
}

} // namespace

void RegisterDialogClass() {
    WindowClass c;
    c.name = DialogClassName;
    c.procedure = DialogWindowProc;
    c.background = std::nullopt;
    Session::current().registerClass(c);
}

Rect WindowRectForClient(std::uint32_t windowStyle, const Rect& client) {
    WindowObject probe;
    probe.style = windowStyle;
    probe.rect = Rect{0, 0, 1000, 1000};
    FrameLayout f = LayoutFrame(probe);
    return {client.left - f.client.left, client.top - f.client.top, client.right + (1000 - f.client.right),
            client.bottom + (1000 - f.client.bottom)};
}

void UpdateDefaultButton(WindowObject& dialog, Wnd focus) {
    DialogState* state = dialog.dialog.get();
    if (!state) return;
    int wanted = IsPushButton(focus) ? GetControlId(focus) : state->templateDefault;
    if (wanted == state->currentDefault) return;
    Wnd old = GetControl(dialog.handle, state->currentDefault);
    Wnd next = GetControl(dialog.handle, wanted);
    if (IsPushButton(old)) SendMessage(old, buttonmsg::SetStyle, buttonstyle::PushButton, 1);
    if (IsPushButton(next)) SendMessage(next, buttonmsg::SetStyle, buttonstyle::DefPushButton, 1);
    state->currentDefault = wanted;
}

int RunModalDialog(const DialogTemplate& tmpl, Wnd owner, DialogProc proc, std::intptr_t param,
                   int filterCode) {
    Session& s = Session::current();
    Wnd dialog = CreateDialogWindow(tmpl, owner, std::move(proc), true);
    if (!dialog) return -1;
    bool ownerWasEnabled = s.find(owner) && IsWindowEnabled(owner);
    if (ownerWasEnabled) EnableWindow(owner, false);
    InitialiseDialog(dialog, param);
    while (s.find(dialog) && !s.get(dialog).dialog->ended) {
        Message m;
        if (!s.getMessage(m)) {
            s.postQuit(int(m.p1)); // the outer loop must see the quit too
            break;
        }
        if (s.callFilters(filterCode, m)) continue;
        if (!IsDialogMessage(dialog, m)) {
            TranslateMessage(m);
            DispatchMessage(m);
        }
    }
    int result = s.find(dialog) ? s.get(dialog).dialog->result : -1;
    if (ownerWasEnabled && s.find(owner)) EnableWindow(owner, true);
    s.destroy(dialog);
    if (WindowObject* o = s.find(owner)) s.activate(&s.topLevelOf(*o));
    return result;
}

} // namespace plat::wm

namespace plat {

using wm::Session;

int DialogBox(const DialogTemplate& tmpl, Wnd owner, DialogProc proc, std::intptr_t param) {
    return wm::RunModalDialog(tmpl, owner, std::move(proc), param, filtercode::Dialog);
}

Wnd CreateDialog(const DialogTemplate& tmpl, Wnd owner, DialogProc proc, std::intptr_t param) {
    Wnd dialog = wm::CreateDialogWindow(tmpl, owner, std::move(proc), false);
    if (dialog) wm::InitialiseDialog(dialog, param);
    return dialog;
}

void EndDialog(Wnd dialog, int result) {
    wm::DialogState* state = wm::StateOf(dialog);
    if (!state) return;
    state->ended = true;
    state->result = result;
    if (!state->modal) ShowWindow(dialog, Show::Hide);
}

void SetDialogResult(Wnd dialog, LResult result) {
    if (wm::DialogState* state = wm::StateOf(dialog)) state->messageResult = result;
}

bool IsDialogMessage(Wnd dialog, Message& m) {
    Session& s = Session::current();
    wm::WindowObject* target = s.find(m.window);
    wm::WindowObject* d = s.find(dialog);
    if (!target || !d || &s.topLevelOf(*target) != d) return false;
    if (m.id == msg::KeyDown) {
        unsigned code = unsigned(s.send(m.window, msg::GetDialogCode, m.p1, 0));
        bool wantsAll = code & dlgcode::WantAllKeys;
        switch (int(m.p1)) {
        case key::Tab:
            if (wantsAll || (code & dlgcode::WantTab)) break;
            if (Wnd next = wm::NextTabTarget(dialog, m.window, IsKeyDown(key::Shift))) wm::FocusControl(next);
            return true;
        case key::Up:
        case key::Down:
        case key::Left:
        case key::Right: {
            if (wantsAll || (code & dlgcode::WantArrows) || !(code & dlgcode::RadioButton)) break;
            bool backwards = m.p1 == std::uintptr_t(key::Up) || m.p1 == std::uintptr_t(key::Left);
            if (Wnd next = wm::NextRadioButton(m.window, backwards)) {
                // The button the arrows reach is chosen as a click would choose it: an automatic one
                // checks itself, the dialog checks a plain one on the click notification.
                wm::FocusControl(next);
                SendMessage(next, buttonmsg::Click);
            }
            return true;
        }
        case key::Enter: {
            if (wantsAll) break;
            int id = wm::IsPushButton(m.window) ? GetControlId(m.window)
                     : d->dialog                ? d->dialog->currentDefault
                                                : 1;
            Wnd button = GetControl(dialog, id);
            if (button && !IsWindowEnabled(button)) {
                s.beep();
                return true;
            }
            s.send(dialog, msg::Command, MakeWords(unsigned(id), notify::Clicked), LResult(button.value));
            return true;
        }
        case key::Escape:
            if (wantsAll) break;
            s.send(dialog, msg::Command, MakeWords(dialogid::Cancel, notify::Clicked),
                   LResult(GetControl(dialog, dialogid::Cancel).value));
            return true;
        default:
            break;
        }
    }
    TranslateMessage(m);
    DispatchMessage(m);
    return true;
}

Size DialogBaseUnits() {
    const TextMetrics& tm = gfx::stockFont(StockFont::System).metrics();
    return {tm.aveCharWidth, tm.height};
}

Rect DialogUnitsToPixels(int x, int y, int cx, int cy) {
    Size base = DialogBaseUnits();
    auto horizontal = [&](int v) { return (v * base.width + 2) / 4; };
    auto vertical = [&](int v) { return (v * base.height + 4) / 8; };
    return Rect::fromSize(horizontal(x), vertical(y), horizontal(cx), vertical(cy));
}

void SetControlText(Wnd dialog, int id, std::string_view text) {
    SetWindowText(GetControl(dialog, id), text);
}

std::string GetControlText(Wnd dialog, int id) {
    return GetWindowText(GetControl(dialog, id));
}

LResult SendControlMessage(Wnd dialog, int id, MessageId m, std::uintptr_t p1, std::intptr_t p2) {
    return SendMessage(GetControl(dialog, id), m, p1, p2);
}

void CheckButton(Wnd dialog, int id, bool checked) {
    SendControlMessage(dialog, id, buttonmsg::SetCheck, checked ? 1 : 0);
}

bool IsButtonChecked(Wnd dialog, int id) {
    return SendControlMessage(dialog, id, buttonmsg::GetCheck) != 0;
}

Wnd NextTabStop(Wnd dialog, Wnd from, bool backwards) {
    auto isStop = [](Wnd c) {
        return IsWindowVisible(c) && IsWindowEnabled(c) && (GetWindowStyle(c) & style::TabStop);
    };
    std::vector<Wnd> children = GetChildren(dialog);
    std::size_t n = children.size();
    // The walk goes round from the control (which need not be a tab stop itself, as a radio button reached
    // with the arrows); from no control it starts at the first, or backwards at the last.
    std::size_t at = std::size_t(std::find(children.begin(), children.end(), from) - children.begin());
    for (std::size_t step = 1; step <= n; ++step) {
        std::size_t i =
            at == n ? (backwards ? n - step : step - 1) : (backwards ? at + n - step : at + step) % n;
        if (isStop(children[i])) return children[i];
    }
    return {};
}

} // namespace plat
