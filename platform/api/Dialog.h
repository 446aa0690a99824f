// Dialogs from declarative templates, laid out in dialog units.
//
// Dialog units: 4 horizontal units are the system font's average character width, 8 vertical units its
// character height. A modal dialog runs a nested message loop and disables its owner until it ends; a
// modeless one does neither. Keyboard handling (Tab order, Enter for the default push button, Escape and
// Close for command 2) is the dialog manager's.
#pragma once

#include "platform/api/Window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Class-specific style bits of the standard controls.
namespace buttonstyle {
constexpr std::uint32_t PushButton = 0x0;
constexpr std::uint32_t DefPushButton = 0x1;
constexpr std::uint32_t CheckBox = 0x2;
constexpr std::uint32_t RadioButton = 0x4;
constexpr std::uint32_t GroupBox = 0x7;
constexpr std::uint32_t AutoRadioButton = 0x9; // checks itself, and unchecks its group, when clicked
constexpr std::uint32_t OwnerDraw = 0xB;
constexpr std::uint32_t TypeMask = 0xF;
} // namespace buttonstyle

namespace staticstyle {
constexpr std::uint32_t Left = 0x0;
constexpr std::uint32_t Center = 0x1;
constexpr std::uint32_t Right = 0x2;
constexpr std::uint32_t Icon = 0x3;
constexpr std::uint32_t BlackRect = 0x4;
constexpr std::uint32_t BlackFrame = 0x7;
constexpr std::uint32_t TypeMask = 0xF;
} // namespace staticstyle

namespace editstyle {
constexpr std::uint32_t Left = 0x0;
constexpr std::uint32_t Uppercase = 0x8;
constexpr std::uint32_t Password = 0x20;
constexpr std::uint32_t AutoHScroll = 0x80;
constexpr std::uint32_t ReadOnly = 0x800; // shows and copies its text; neither typing nor a paste changes it
} // namespace editstyle

namespace liststyle {
constexpr std::uint32_t Notify = 0x1;
constexpr std::uint32_t Sort = 0x2;
} // namespace liststyle

namespace scrollstyle {
constexpr std::uint32_t Vertical = 0x0;
constexpr std::uint32_t Horizontal = 0x1;
} // namespace scrollstyle

namespace dialogstyle {
constexpr std::uint32_t ModalFrame = 0x80;
constexpr std::uint32_t SystemModal = 0x2;
} // namespace dialogstyle

// Class names of the standard controls.
namespace controlclass {
constexpr const char* Button = "Button";
constexpr const char* Static = "Static";
constexpr const char* Edit = "Edit";
constexpr const char* ListBox = "ListBox";
constexpr const char* ScrollBar = "ScrollBar";
} // namespace controlclass

// The ids of a dialog's OK and Cancel buttons, which are the commands they send: Enter sends the
// default push button's, and Escape and the system menu's Close send Cancel's whether or not the dialog
// has that button. A dialog that is either confirmed or cancelled ends with one of them as its result.
namespace dialogid {
constexpr int Ok = 1;
constexpr int Cancel = 2;
} // namespace dialogid

struct DialogItem {
    std::string className;
    std::string text;
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::uint32_t style = 0;          // style::Visible is implied unless hidden is set
    bool hidden = false;
};

struct DialogTemplate {
    std::string name;
    std::string caption;
    std::uint32_t style = style::Popup | style::Caption | style::SysMenu | dialogstyle::ModalFrame;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::vector<DialogItem> items;
};

// Returns true when the message was handled; false lets the dialog manager's default handling run.
// For messages that answer with a value (GetDialogCode and the like) the procedure may set the result.
using DialogProc = std::function<bool(Wnd dialog, MessageId id, std::uintptr_t p1, std::intptr_t p2)>;

// Runs a modal dialog and returns the value given to EndDialog, or -1 when it could not be created: an
// item of a class nobody registered, or whose control refused to be made, fails the whole dialog and is
// named on standard error (and in the transcript of a UI script run).
int DialogBox(const DialogTemplate& tmpl, Wnd owner, DialogProc proc, std::intptr_t param = 0);
// Creates a modeless dialog (no window when an item fails, as above); the program's loop passes its
// messages through IsDialogMessage.
Wnd CreateDialog(const DialogTemplate& tmpl, Wnd owner, DialogProc proc, std::intptr_t param = 0);
void EndDialog(Wnd dialog, int result);
// Lets a modeless dialog handle its own keys; true when the message was for it and is done.
bool IsDialogMessage(Wnd dialog, Message& m);
void SetDialogResult(Wnd dialog, LResult result);

Size DialogBaseUnits(); // width: average character width of the system font; height: its height
Rect DialogUnitsToPixels(int x, int y, int cx, int cy);

// Control conveniences.
void SetControlText(Wnd dialog, int id, std::string_view text);
std::string GetControlText(Wnd dialog, int id);
LResult SendControlMessage(Wnd dialog, int id, MessageId m, std::uintptr_t p1 = 0, std::intptr_t p2 = 0);
void CheckButton(Wnd dialog, int id, bool checked);
bool IsButtonChecked(Wnd dialog, int id);
Wnd NextTabStop(Wnd dialog, Wnd from, bool backwards);

} // namespace plat
