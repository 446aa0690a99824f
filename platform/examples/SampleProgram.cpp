// A small program on the platform: a main window with a menu bar and two buttons, a dialog with an edit
// field and OK/Cancel, and a message box that shows what was typed; the File menu's Edit Fields... shows
// an edit field of each kind (plain, masked, limited, read-only). The platform's tests drive it with UI
// scripts.
#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Menu.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Window.h"

namespace {

// The main window's ids serve both the menu and the buttons, so one branch in MainProc handles
// either way of giving a command. Exit shares the number 1 with the dialogs' OK button; the two do
// not clash because each dialog's handler receives its own commands.
constexpr int ExitId = 1;
constexpr int AskId = 101;
constexpr int AboutId = 102;
constexpr int FieldsId = 103;
constexpr int NameFieldId = 201;
constexpr int PlainFieldId = 301;
constexpr int MaskedFieldId = 302;
constexpr int LimitedFieldId = 303;
constexpr int ReadOnlyFieldId = 304;
constexpr int LimitedFieldLength = 6;
constexpr const char* ClassName = "SampleWindow";

// File with the two commands of the buttons, and a Help popup that stays grayed.
plat::MenuTemplate MainMenu() {
    using namespace plat::menu;
    // Ask Name and Exit carry the same ids as the buttons made in ProgramMain. About has an id but
    // no branch in MainProc, and its popup is grayed by the last argument.
    return {"SAMPLE_MENU",
            {
                Popup("&File", {Command("&Ask Name...", AskId), Command("&Edit Fields...", FieldsId),
                                Separator(), Command("E&xit", ExitId)}),
                Popup("&Help", {Command("&About Sample...", AboutId)}, true),
            }};
}

// Builds the template anew for each call. Button ids 1 and 2 are the results AskName tells apart,
// so they must change together with its handler.
plat::DialogTemplate NameDialog() {
    using namespace plat;
    DialogTemplate t;
    t.name = "ASK_NAME";
    t.caption = "Your Name";
    t.cx = 160;
    t.cy = 62;
    t.items = {
        {controlclass::Static, "&Name:", -1, 8, 10, 30, 10, staticstyle::Left},
        {controlclass::Edit, "", NameFieldId, 40, 8, 110, 12,
         style::Border | style::TabStop | editstyle::AutoHScroll},
        {controlclass::Button, "OK", 1, 30, 36, 40, 14, style::TabStop | buttonstyle::DefPushButton},
        {controlclass::Button, "Cancel", 2, 90, 36, 40, 14, style::TabStop | buttonstyle::PushButton},
    };
    return t;
}

plat::DialogTemplate FieldsDialog() {
    using namespace plat;
    // The style all four edit fields share; masked and read-only fields add one flag to it. The
    // limited field looks like the plain one here, as its limit is set by a message when the
    // dialog opens.
    constexpr std::uint32_t Field = style::Border | style::TabStop | editstyle::AutoHScroll;
    DialogTemplate t;
    t.name = "EDIT_FIELDS";
    t.caption = "Edit Fields";
    t.cx = 180;
    t.cy = 92;
    t.items = {
        {controlclass::Static, "&Plain:", -1, 8, 10, 46, 10, staticstyle::Left},
        {controlclass::Edit, "", PlainFieldId, 56, 8, 116, 12, Field},
        {controlclass::Static, "&Masked:", -1, 8, 26, 46, 10, staticstyle::Left},
        {controlclass::Edit, "", MaskedFieldId, 56, 24, 116, 12, Field | editstyle::Password},
        {controlclass::Static, "&Limited:", -1, 8, 42, 46, 10, staticstyle::Left},
        {controlclass::Edit, "", LimitedFieldId, 56, 40, 116, 12, Field},
        {controlclass::Static, "&Read-only:", -1, 8, 58, 46, 10, staticstyle::Left},
        {controlclass::Edit, "read only text", ReadOnlyFieldId, 56, 56, 116, 12, Field | editstyle::ReadOnly},
        {controlclass::Button, "OK", 1, 70, 74, 40, 14, style::TabStop | buttonstyle::DefPushButton},
    };
    return t;
}

void ShowFields(plat::Wnd owner) {
    plat::DialogBox(FieldsDialog(), owner,
                    [](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
                        // The limit can only be set once the control exists, which is why it waits
                        // for InitDialog. From then on the field takes up to 6 characters.
                        if (id == plat::msg::InitDialog) {
                            plat::SendControlMessage(dialog, LimitedFieldId, plat::editmsg::LimitText,
                                                     LimitedFieldLength);
                            return false;
                        }
                        if (id != plat::msg::Command) return false;
                        int control = int(plat::LowWord(p1));
                        // Id 2 closes the dialog as well, though the template has no button with
                        // that number. Other commands, such as those an edit field sends, are left
                        // unhandled. The result is not used by ShowFields.
                        if (control != 1 && control != 2) return false;
                        plat::EndDialog(dialog, control);
                        return true;
                    });
}

// Returns the name typed, or nothing when the dialog was cancelled.
std::optional<std::string> AskName(plat::Wnd owner) {
    // Filled by the handler through a reference. That works because DialogBox returns only after
    // the dialog has ended, so the variable outlives the handler's use of it.
    std::string typed;
    int result = plat::DialogBox(NameDialog(), owner,
                                 [&](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
                                     if (id != plat::msg::Command) return false;
                                     int control = int(plat::LowWord(p1));
                                     // The text is read before EndDialog, while the edit field
                                     // still exists. Cancel leaves the string empty.
                                     if (control == 1) typed = plat::GetControlText(dialog, NameFieldId);
                                     if (control == 1 || control == 2) {
                                         plat::EndDialog(dialog, control);
                                         return true;
                                     }
                                     return false;
                                 });
    // The result decides, not the text: OK on an empty field returns an empty string, which the
    // caller still shows, while Cancel returns nothing.
    if (result != 1) return std::nullopt;
    return typed;
}

void Paint(plat::Wnd w) {
    plat::PaintDC dc(w);
    // Lets the window's light gray background show between the letters instead of a filled box
    // behind each line.
    dc.setBackgroundMode(plat::BackgroundMode::Transparent);
    dc.textOut(16, 16, "Hello from the sample program.");
    // Affects only the text drawn after it, so the first line keeps the default font and the
    // second is fixed-pitch.
    dc.selectFont(plat::StockFont::SystemFixed);
    dc.textOut(16, 40, "Fixed-pitch text: 12,345.67");
    // Declared after the device context, so it is destroyed first and can restore the earlier
    // brush while the context is still there.
    plat::BrushGuard brush(dc, plat::SolidBrush(plat::Rgb(0, 128, 128)));
    dc.rectangle(16, 64, 120, 100);
}

// Handles painting, the commands of menu and buttons, and the end of the program. The command's id
// is the low word of p1; an id without a branch does nothing.
plat::LResult MainProc(plat::Wnd w, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    using namespace plat;
    switch (id) {
    case msg::Paint:
        Paint(w);
        return 0;
    case msg::Command:
        if (LowWord(p1) == ExitId) {
            // Exit does not leave the message loop directly. Destroying the window brings the
            // Destroy case below, which posts the quit message.
            DestroyWindow(w);
        } else if (LowWord(p1) == FieldsId) {
            ShowFields(w);
        } else if (LowWord(p1) == AskId) {
            // A cancelled dialog gives no name, and then no message box appears.
            if (auto name = AskName(w)) {
                MessageBox(w, "You typed: " + *name, "Sample",
                           BoxStyle{BoxButtons::Ok, BoxIcon::Information, 1});
            }
        }
        return 0;
    case msg::Destroy: {
        // The menu is taken off the window before it is destroyed, so the window never refers to a
        // menu that is gone. The handle has to be fetched first, since it cannot be had from the
        // window afterwards.
        Menu menu = GetWindowMenu(w);
        SetWindowMenu(w, {});
        DestroyMenu(menu);
        // Ends the loop in ProgramMain; without it the program would keep waiting for messages
        // with no window left.
        PostQuitMessage(0);
        return 0;
    }
    default:
        return DefaultWindowProc(w, id, p1, p2);
    }
}

// The id given here comes back to the parent in its Command message, so it must be one that
// MainProc handles.
plat::Wnd AddButton(plat::Wnd parent, const char* text, int id, plat::Rect r) {
    plat::CreateParams b;
    b.className = plat::controlclass::Button;
    b.text = text;
    b.style = plat::style::Child | plat::style::Visible | plat::style::TabStop;
    b.rect = r;
    b.parent = parent;
    b.id = id;
    return plat::CreateWindow(b);
}

} // namespace

const char* ProgramTitle() {
    return "Sample";
}

// Registers the class, builds the window with its menu and buttons, then runs the message loop
// until the quit message. The class must be registered before CreateWindow names it.
int ProgramMain(const plat::StartInfo& start) {
    using namespace plat;
    WindowClass c;
    c.name = ClassName;
    c.style = classstyle::DoubleClicks;
    c.procedure = MainProc;
    c.background = stock::LightGrayBrush;
    // Without the class no window can be made, so the program ends with 255 before entering the
    // loop.
    if (!RegisterWindowClass(c)) return 255;

    CreateParams p;
    p.className = ClassName;
    p.text = "Sample";
    p.style = style::Overlapped;
    p.rect = Rect::fromSize(5, 5, 400, 260);
    Wnd main = CreateWindow(p);
    SetWindowMenu(main, LoadMenu(MainMenu()));
    AddButton(main, "&Ask Name...", AskId, Rect::fromSize(16, 120, 120, 28));
    AddButton(main, "E&xit", ExitId, Rect::fromSize(150, 120, 80, 28));
    // Shown last, in the state the caller asked for, so that the window first appears with its
    // menu and buttons in place.
    ShowWindow(main, start.initialShow);

    Message m;
    while (GetMessage(m)) {
        // Translation comes before dispatch so that key presses can also yield character messages,
        // which text entry relies on.
        TranslateMessage(m);
        DispatchMessage(m);
    }
    // The quit message carries the code given to PostQuitMessage, here 0.
    return int(m.p1);
}
