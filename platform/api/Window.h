// Windows, window classes, the message queue and input state.
//
// One virtual screen holds top-level windows in z-order; child windows (controls) are clipped to their
// parent's client area. Every window belongs to a class whose procedure receives its messages; what a
// procedure does not handle it passes to DefaultWindowProc. All calls act on the one platform session
// of the process and must be made on its thread.
#pragma once

#include "platform/api/Drawing.h"
#include "platform/api/Handles.h"
#include "platform/api/Messages.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace plat {

using WindowProc = std::function<LResult(Wnd, MessageId, std::uintptr_t, std::intptr_t)>;

// Window styles: the high 16 bits are general, the low 16 bits belong to the window's class.
namespace style {
constexpr std::uint32_t Child = 0x40000000u;
constexpr std::uint32_t Popup = 0x80000000u;
constexpr std::uint32_t Visible = 0x10000000u;
constexpr std::uint32_t Disabled = 0x08000000u;
constexpr std::uint32_t Caption = 0x00C00000u; // title bar (implies a border)
constexpr std::uint32_t Border = 0x00800000u;
constexpr std::uint32_t DialogFrame = 0x00400000u;
constexpr std::uint32_t VScroll = 0x00200000u;
constexpr std::uint32_t HScroll = 0x00100000u;
constexpr std::uint32_t SysMenu = 0x00080000u;
constexpr std::uint32_t ThickFrame = 0x00040000u; // sizing frame
constexpr std::uint32_t Group = 0x00020000u;
constexpr std::uint32_t TabStop = 0x00010000u;
constexpr std::uint32_t MinimizeBox = 0x00020000u; // top-level windows only
constexpr std::uint32_t MaximizeBox = 0x00010000u; // top-level windows only
constexpr std::uint32_t Overlapped = Caption | SysMenu | ThickFrame | MinimizeBox | MaximizeBox;
} // namespace style

namespace classstyle {
constexpr std::uint32_t DoubleClicks = 0x0008u;
} // namespace classstyle

enum class CursorShape {
    Arrow,
    Hourglass
};

struct WindowClass {
    std::string name;
    std::uint32_t style = 0;
    WindowProc procedure;
    std::string iconName; // a registered icon, or empty
    CursorShape cursor = CursorShape::Arrow;
    std::optional<Brush> background = stock::WhiteBrush; // none: the program erases
};

struct CreateParams {
    std::string className;
    std::string text;
    std::uint32_t style = 0;
    Rect rect;  // screen position for top-level windows, parent client position for children
    Wnd parent; // the owner of a top-level window, the parent of a child
    int id = 0; // control id of a child
    std::intptr_t param = 0;
};

// True when the class was registered; false when the name is taken or registration was made to fail.
bool RegisterWindowClass(const WindowClass& windowClass);
bool UnregisterWindowClass(const std::string& name);

Wnd CreateWindow(const CreateParams& params);
void DestroyWindow(Wnd w);
bool IsWindow(Wnd w);

enum class Show {
    Hide,
    Normal,
    Minimized,
    Maximized,
    Restore
};
void ShowWindow(Wnd w, Show how);
bool IsWindowVisible(Wnd w); // visible itself and every parent
bool IsIconic(Wnd w);
bool EnableWindow(Wnd w, bool enable); // returns whether it was disabled before
bool IsWindowEnabled(Wnd w);

void MoveWindow(Wnd w, const Rect& rect, bool repaint = true);
void BringToTop(Wnd w);
Rect GetWindowRect(Wnd w); // screen coordinates, frame included
Rect GetClientRect(Wnd w); // (0, 0, width, height)
Point ClientToScreen(Wnd w, Point p);
Point ScreenToClient(Wnd w, Point p);

void SetWindowText(Wnd w, std::string_view text);
std::string GetWindowText(Wnd w);
std::uint32_t GetWindowStyle(Wnd w);
void SetWindowStyle(Wnd w, std::uint32_t style);
std::string GetClassName(Wnd w);
Wnd GetParent(Wnd w); // the parent of a child, the owner of a top-level window
int GetControlId(Wnd w);
Wnd GetControl(Wnd parent, int id);
Wnd GetTopLevel(Wnd w);
std::vector<Wnd> GetChildren(Wnd parent); // in creation order
std::vector<Wnd> GetTopLevelWindows();    // from the top of the z-order down
Wnd ChildFromPoint(Wnd parent, Point client);
// A per-window slot the program may use for its own pointer-sized data, on windows of any class: the
// platform's own classes (controls, dialogs, its windows) keep their state elsewhere.
void SetWindowData(Wnd w, std::intptr_t value);
std::intptr_t GetWindowData(Wnd w);
void SetWindowFont(Wnd w, StockFont font, bool redraw);
StockFont GetWindowFont(Wnd w);

// Messages.
LResult SendMessage(Wnd w, MessageId id, std::uintptr_t p1 = 0, std::intptr_t p2 = 0);
bool PostMessage(Wnd w, MessageId id, std::uintptr_t p1 = 0, std::intptr_t p2 = 0);
void PostQuitMessage(int exitCode);
// Waits for the next message; false when it is the quit message.
bool GetMessage(Message& m);
enum class Peek {
    Keep,
    Remove
};
bool PeekMessage(Message& m, Peek how);
void TranslateMessage(const Message& m); // turns key presses of printable keys into Char messages
LResult DispatchMessage(const Message& m);
LResult DefaultWindowProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2);
// The message being handled (its time and key state).
const Message& CurrentMessage();

// Painting.
void InvalidateRect(Wnd w, const Rect* rect, bool erase); // null rect: the whole client area
void ValidateRect(Wnd w, const Rect* rect);
void UpdateWindow(Wnd w); // paints at once when anything is invalid
// A picture in the client area that only the paint drawing it shows (a one-time notice): the repaint
// check of UI scripts leaves it out until the window paints over it again.
void MarkDrawnOnce(Wnd w, const Rect& clientArea);

// Paints between a begin and an end: clipped to the invalid region, which it validates.
class PaintDC : public DeviceContext {
public:
    explicit PaintDC(Wnd w);
    ~PaintDC() override;
    Rect paintRect() const { return paintRect_; }
    bool eraseRequested() const { return erase_; }

private:
    Wnd window_;
    Rect paintRect_;
    bool erase_ = false;
};

// Draws on a window's client area outside a paint: lands on the screen at once. Not clipped by children.
class ClientDC : public DeviceContext {
public:
    explicit ClientDC(Wnd w);
    ~ClientDC() override;
};

// Input focus and activation.
Wnd SetFocus(Wnd w); // returns the window that had the focus
Wnd GetFocus();
Wnd GetActiveWindow();
void SetActiveWindow(Wnd w);
void SetCapture(Wnd w);
void ReleaseCapture();
Wnd GetCapture();

// The state of a key at the time of the message being handled (Control, Shift, Alt, LButton).
bool IsKeyDown(int keyCode);
// The state of a key now (for the mouse button while a scroll repeats).
bool IsKeyDownNow(int keyCode);

// Timers: a Timer message to the window every interval milliseconds until killed.
void SetTimer(Wnd w, int id, int intervalMs);
void KillTimer(Wnd w, int id);
std::uint32_t GetTickCount();

void SetCursor(CursorShape shape);
CursorShape GetCursor();
int ShowCursor(bool show); // returns the new show count; the cursor shows while it is 0 or more

void Beep();

enum class Metric {
    ScreenWidth,
    ScreenHeight,
    CaptionHeight,
    BorderWidth,
    BorderHeight,
    DialogFrameWidth,
    DialogFrameHeight,
    FrameWidth, // sizing frame
    FrameHeight,
    VScrollWidth,
    HScrollHeight,
    VScrollArrowHeight,
    MenuHeight,
    IconWidth,
    IconHeight,
    DoubleClickTime,
};
int GetSystemMetric(Metric m);
enum class SysColor {
    WindowBackground,
    WindowText,
    ButtonFace,
    ButtonShadow,
    ButtonHighlight,
    ButtonText,
    ActiveCaption,
    InactiveCaption,
    CaptionText,
    InactiveCaptionText,
    Highlight,
    HighlightText,
    GrayText,
    WindowFrame,
    AppWorkspace
};
Color GetSysColor(SysColor c);

// Message filter: sees the messages of dialog and message-box loops before they are handled. Each loop
// passes its own code (filtercode::Dialog, filtercode::MessageBox); a filter that returns true consumes
// the message. Filters are chained, the newest first; CallNextFilter passes a message on.
namespace filtercode {
constexpr int Dialog = 0;
constexpr int MessageBox = 1;
constexpr int Menu = 2;
} // namespace filtercode
using MessageFilter = std::function<bool(int code, Message& m)>;
using FilterId = int;
FilterId InstallMessageFilter(MessageFilter filter);
void RemoveMessageFilter(FilterId id);
bool CallNextFilter(FilterId self, int code, Message& m);
// Runs the filters for a loop; true when one consumed the message.
bool CallMessageFilters(int code, Message& m);

// Program start and end.
struct StartInfo {
    bool previousInstance = false;
    // Why the single-instance lock could not be taken although no other instance holds it (a few
    // words); empty when it was taken. A program that must not run unguarded ends on it.
    std::string instanceLockFailure;
    Show initialShow = Show::Normal;
};
// Ends the program with an exit code from anywhere; the platform sees the end.
[[noreturn]] void EndProgram(int exitCode);

} // namespace plat
