/*
 * Plays a script against the running program, one idle turn at a time, and judges what the program
 * did. attach must come first: it hooks the runner in as the session's observer and the front
 * end's driver. On an idle turn expectations run one after another until an input line hands
 * control back, so that the program can react; meanwhile the observer calls collect drawn text,
 * beeps, help requests and message boxes for later expectations. A failed line ends the run with
 * ScriptFailedExitCode, and programEnded judges the lines left when the program ends.
 */
#include "platform/frontend/ScriptRunner.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/api/Menu.h"
#include "platform/controls/Mnemonic.h"
#include "platform/frontend/EditClickActions.h"
#include "platform/frontend/ListScrollActions.h"
#include "platform/gfx/ImageCompare.h"
#include "platform/gfx/Png.h"
#include "platform/system/SessionEnd.h"
#include "platform/wm/Frame.h"
#include "platform/wm/MenuByText.h"
#include "platform/wm/ProgramExit.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <unistd.h>

namespace plat::frontend {

namespace {

// Merges the call operators of several lambdas into one visitor. A lambda for an exact type wins
// over the const auto& one that closes both visits, which therefore takes what no other lambda
// names.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
// Spelled out for compilers without deduction from aggregate initialisation (clang before 17).
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// The text as a menu or button shows it: "&" marks the next letter, "&&" stands for one "&".
std::string WithoutMnemonics(std::string_view text) {
    return controls::ParseMnemonic(text).shown;
}

Point Centre(Wnd w) {
    Rect r = GetWindowRect(w);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Decides which way run sends a line, and whether the idle turn ends after it. An input action
// must be named both here and in runInput: one left out here would land in runExpectation's
// catch-all and do nothing, without a failure.
bool IsInputAction(const script::Action& a) {
    return std::holds_alternative<script::Click>(a) || std::holds_alternative<script::DoubleClick>(a) ||
           std::holds_alternative<script::Select>(a) || std::holds_alternative<script::Type>(a) ||
           std::holds_alternative<script::Key>(a) || std::holds_alternative<script::Menu>(a) ||
           std::holds_alternative<script::ClickAt>(a) || std::holds_alternative<script::DoubleClickAt>(a) ||
           std::holds_alternative<script::Scroll>(a) || std::holds_alternative<script::Answer>(a) ||
           std::holds_alternative<script::Minimize>(a) || std::holds_alternative<script::Restore>(a) ||
           std::holds_alternative<script::Drag>(a) || std::holds_alternative<script::ClickOnText>(a);
}

// Appended: GCC 12 at -O3 warns falsely (-Wrestrict) about an inlined "literal" + std::string&&.
std::string Quoted(std::string_view s) {
    std::string quoted = "\"";
    return quoted.append(s).append("\"");
}

} // namespace

ScriptRunner::ScriptRunner(script::Script script, sys::Transcript& transcript, HeadlessFrontend& frontend)
    : script_(std::move(script)), transcript_(transcript), frontend_(frontend) {}

// The session and the front end keep pointers to this runner, so it must stay at its address for
// as long as either may call it.
void ScriptRunner::attach(wm::Session& session) {
    session_ = &session;
    session.observer = this;
    frontend_.setDriver([this](InputSink& sink) { onIdle(sink); });
    frontend_.setClipboardWatcher([this](std::string_view text) { transcript_.clipboard(text); });
}

// Does not return: it ends the process or throws. Callers such as topLevelByCaption and
// usableControl rely on that and do not stop on their own after calling it.
void ScriptRunner::fail(const std::string& reason) {
    failed_ = true;
    std::fprintf(stderr, "script line %d: %s\n", currentLine_, reason.c_str());
    transcript_.fail(currentLine_, reason);
    transcript_.exit(ScriptFailedExitCode);
    if (endProcess_) {
        // _exit skips the flushing of stdio, so buffered output has to be written out first or it
        // would be lost.
        std::fflush(nullptr);
        _exit(ScriptFailedExitCode);
    }
    throw wm::ProgramExit{ScriptFailedExitCode};
}

void ScriptRunner::checkRepaints(std::string pictureFolder) {
    repaintPictures_ = std::move(pictureFolder);
}

// Compares the live screen with one painted afresh. It runs before the idle turn takes a new line,
// so currentLine_, which names the pictures and the failure, is still the last line that ran, the
// one whose effects are being checked.
void ScriptRunner::checkRepaint() {
    const gfx::Image live = session_->compose();
    const gfx::Image repainted = session_->repaintedScreen();
    const Rect differs = gfx::differingArea(live, repainted, live.bounds(), session_->intendedDifferences());
    if (differs.isEmpty()) return;
    const std::string base = *repaintPictures_ + "/repaint-line-" + std::to_string(currentLine_);
    std::string error;
    if (!gfx::writePng(base + ".screen.png", live, error) ||
        !gfx::writePng(base + ".repainted.png", repainted, error))
        fail(error);
    fail("the screen differs from a full repaint in (" + std::to_string(differs.left) + ", " +
         std::to_string(differs.top) + ")-(" + std::to_string(differs.right) + ", " +
         std::to_string(differs.bottom) + "): " + base + ".screen.png against " + base + ".repainted.png");
}

void ScriptRunner::onIdle(InputSink& sink) {
    if (repaintPictures_ && !sys::EndRequested()) checkRepaint();
    for (;;) {
        if (sys::EndRequested()) return; // the session's ending drives the program from now on
        if (next_ >= script_.size()) break;
        const script::ScriptLine& line = script_[next_];
        currentLine_ = line.number;
        // Being idle means the program did not end, so an exit expected at this point has already
        // failed; a fulfilled one is handled in programEnded.
        if (std::holds_alternative<script::ExpectExit>(line.action)) {
            fail("the program still waits for input; it did not end");
        }
        // Steps on before running: if the line ends the program, programEnded must find the line
        // after it as the next one.
        ++next_;
        if (run(line, sink)) return;
    }
    currentLine_ = script_.empty() ? 0 : script_.back().number;
    fail("the script ended while the program still waits for input");
}

// Returns the exit code to end with: the program's own, or ScriptFailedExitCode when a line is
// left and it is not an ExpectExit with that code. It reports the failure itself rather than
// through fail, which would throw or end the process although the program is already over.
int ScriptRunner::programEnded(int code) {
    // The host ended the session: the lines it cut off are not run, but a closing `expect exit` holds.
    if (sys::EndRequested() && next_ < script_.size()) {
        // With 10 lines, next_ at 4 and an ExpectExit last, next_ becomes 9 and the code is still
        // compared; with another last line it becomes 10 and the code is passed on unjudged.
        bool expectsExit = std::holds_alternative<script::ExpectExit>(script_.back().action);
        next_ = expectsExit ? script_.size() - 1 : script_.size();
    }
    if (next_ < script_.size()) {
        const script::ScriptLine& line = script_[next_];
        currentLine_ = line.number;
        const auto* expected = std::get_if<script::ExpectExit>(&line.action);
        std::string reason;
        if (!expected) {
            reason = "the program ended with exit code " + std::to_string(code) + " before this line";
        } else if (expected->code != code) {
            reason = "expected exit code " + std::to_string(expected->code) + ", the program ended with " +
                     std::to_string(code);
        }
        if (!reason.empty()) {
            std::fprintf(stderr, "script line %d: %s\n", currentLine_, reason.c_str());
            transcript_.fail(currentLine_, reason);
            transcript_.exit(ScriptFailedExitCode);
            return ScriptFailedExitCode;
        }
        ++next_;
    }
    transcript_.exit(code);
    return code;
}

bool ScriptRunner::run(const script::ScriptLine& line, InputSink& sink) {
    // Virtual time moves on by a second for a line, twice the default double-click time of 500 ms,
    // so that clicks of two successive lines do not pair.
    frontend_.advance(1000);
    if (IsInputAction(line.action)) {
        startInput();
        return runInput(line.action, sink);
    }
    runExpectation(line.action);
    return false;
}

// Drawn text, beeps and help requests gathered before this input no longer count. It is called
// before the input is sent, so that whatever the program does at once in answer is kept.
void ScriptRunner::startInput() {
    drawnSinceInput_.clear();
    beepsSinceInput_ = 0;
    helpSinceInput_.reset();
}

bool ScriptRunner::isPlatformWindow(Wnd w) const {
    const wm::WindowObject* o = session_ ? session_->find(w) : nullptr;
    return o && o->platformOwned;
}

// Input meant for the program while one of the platform's windows (the help viewer, say) is active goes
// to the program's window, brought forward first as a user would click it.
void ScriptRunner::leavePlatformWindow() {
    bool focusInPlatform = isPlatformWindow(GetTopLevel(GetFocus()));
    // A window picked by SelectWindow stays the target, so it is not left here. The focus is
    // tested apart from activation because either alone may still sit in a platform window.
    if (platformWindow_ || (!isPlatformWindow(GetActiveWindow()) && !focusInPlatform)) return;
    Wnd w = target();
    if (!w) return;
    SetActiveWindow(w);
    if (isPlatformWindow(GetTopLevel(GetFocus()))) SetFocus(w);
}

// The window that lines act on: the one chosen by SelectWindow while it exists, else the first
// top-level window that is visible, enabled, not minimized and not the platform's. Passing over
// disabled windows makes an open modal dialog the target instead of the owner it disabled. The
// handle is empty when none fits.
Wnd ScriptRunner::target() const {
    if (platformWindow_ && IsWindow(platformWindow_)) return platformWindow_;
    for (Wnd w : GetTopLevelWindows()) {
        if (IsWindowVisible(w) && IsWindowEnabled(w) && !IsIconic(w) && !isPlatformWindow(w)) return w;
    }
    return {};
}

// Text is compared with the mnemonic marks taken out on both sides, so "Save" finds a button
// labelled "&Save". Among equal labels the first child wins; no match gives an empty handle, which
// callers must test.
Wnd ScriptRunner::control(const script::ControlRef& ref) const {
    Wnd top = target();
    if (const int* id = std::get_if<int>(&ref)) return GetControl(top, *id);
    const std::string& text = std::get<std::string>(ref);
    for (Wnd c : GetChildren(top)) {
        if (WithoutMnemonics(GetWindowText(c)) == WithoutMnemonics(text)) return c;
    }
    return {};
}

// Serves input, which a user could not give to a hidden or disabled control either. Expectations
// use control instead, since they may ask about just those states.
Wnd ScriptRunner::usableControl(const script::ControlRef& ref) const {
    std::string name = std::holds_alternative<int>(ref) ? "control " + std::to_string(std::get<int>(ref))
                                                        : "control " + Quoted(std::get<std::string>(ref));
    Wnd c = control(ref);
    auto* self = const_cast<ScriptRunner*>(this);
    if (!c) self->fail(name + " does not exist in " + Quoted(GetWindowText(target())));
    if (!IsWindowVisible(c)) self->fail(name + " is hidden");
    if (!IsWindowEnabled(c)) self->fail(name + " is disabled");
    return c;
}

void ScriptRunner::clickAt(InputSink& sink, Point screen, bool twice) {
    sink.mouseMove(screen);
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
        sink.mouseButton(screen, true);
        sink.mouseButton(screen, false);
    }
}

void ScriptRunner::pressKey(InputSink& sink, const script::KeyStroke& stroke) {
    if (stroke.ctrl) sink.key(key::Control, true);
    if (stroke.shift) sink.key(key::Shift, true);
    if (stroke.alt) sink.key(key::Alt, true);
    sink.key(stroke.code, true);
    // The sink takes keys and typed text apart, so the character is sent here as well. With Ctrl
    // or Alt held the stroke gives no text. Letter codes are the capitals: code 65 without Shift
    // gives 65 - 65 + 97 = 97, 'a'.
    if (!stroke.ctrl && !stroke.alt) {
        int c = stroke.code;
        if (c == key::Space) sink.character(' ');
        if (c >= '0' && c <= '9') sink.character(static_cast<unsigned char>(c));
        if (c >= 'A' && c <= 'Z')
            sink.character(static_cast<unsigned char>(stroke.shift ? c : c - 'A' + 'a'));
    }
    sink.key(stroke.code, false);
    if (stroke.alt) sink.key(key::Alt, false);
    if (stroke.shift) sink.key(key::Shift, false);
    if (stroke.ctrl) sink.key(key::Control, false);
}

// Sends one input action and returns true, which ends the idle turn. A named control is looked up
// and checked before any input goes to it, so a line aimed at a missing, hidden or disabled
// control fails without a click or key.
bool ScriptRunner::runInput(const script::Action& action, InputSink& sink) {
    using namespace script;
    auto failUnless = [this](const std::string& why) {
        if (!why.empty()) fail(why);
    };
    // A drag names its window and presses on it, which brings it forward as it does for a user.
    if (!std::holds_alternative<Drag>(action)) leavePlatformWindow();
    std::visit(
        Overloaded{
            [&](const Click& a) { clickAt(sink, Centre(usableControl(a.control)), false); },
            [&](const DoubleClick& a) {
                if (a.line) return failUnless(ClickListLine(sink, usableControl(a.id), a.id, *a.line, true));
                clickAt(sink, Centre(usableControl(a.id)), true);
            },
            [&](const Select& a) { failUnless(ClickListLine(sink, usableControl(a.id), a.id, a.line)); },
            [&](const Type& a) {
                Wnd field = usableControl(a.id);
                SetFocus(field);
                // Selects the whole text, so that the first character typed replaces it. Empty
                // text types nothing, hence the Delete key to clear the field.
                SendMessage(field, editmsg::SetSel, 0, -1);
                if (a.text.empty()) pressKey(sink, KeyStroke{key::Delete});
                for (char ch : a.text)
                    sink.character(static_cast<unsigned char>(ch));
            },
            [&](const Key& a) { pressKey(sink, a.stroke); },
            [&](const script::Menu& a) { chooseMenuItem(sink, a); },
            [&](const ClickAt& a) { clickAt(sink, ClientToScreen(target(), a.at), false); },
            [&](const DoubleClickAt& a) { clickAt(sink, ClientToScreen(target(), a.at), true); },
            [&](const Scroll& a) { failUnless(UseScrollBar(sink, usableControl(a.id), a.id, a)); },
            [&](const Answer& a) {
                std::string label = a.button == BoxResult::Ok ? "OK" : "Cancel";
                // The box must be the newest open one and also the target, so that an answer
                // cannot press a like-named button of another window.
                if (boxes_.empty() || boxes_.back().window != target()) fail("no message box is open");
                clickAt(sink, Centre(usableControl(label)), false);
            },
            [&](const Minimize& a) {
                Wnd w = topLevelByCaption(a.caption);
                // Posted, not sent: the program takes it from its queue once this idle turn is
                // over.
                PostMessage(w, msg::SysCommand, syscmd::Minimize, 0);
            },
            [&](const Restore& a) {
                // Looked up by caption because target passes over minimized windows.
                Wnd w = topLevelByCaption(a.caption);
                PostMessage(w, msg::SysCommand, syscmd::Restore, 0);
            },
            [&](const Drag& a) { dragByCaption(sink, topLevelByCaption(a.caption), a.by); },
            [&](const script::ClickOnText& a) { failUnless(ClickOnText(sink, usableControl(a.id), a)); },
            [&](const auto&) {},
        },
        action);
    return true;
}

// A press in the middle of the caption's title (clear of its boxes), a move in two steps and a release.
void ScriptRunner::dragByCaption(InputSink& sink, Wnd w, Point by) {
    const wm::WindowObject& o = session_->get(w);
    const wm::FrameLayout f = wm::LayoutFrame(o);
    if (f.caption.isEmpty()) fail("the window " + Quoted(GetWindowText(w)) + " has no caption");
    // Frame parts are relative to the window, so o.rect is added afterwards. With the window at x
    // 100, the system box ending at 18 and the minimize box starting at 160, left is 19, right is
    // 160 and the grab is at 100 + 89 = 189.
    int left = f.systemBox.isEmpty() ? f.caption.left : f.systemBox.right + 1;
    int right = !f.minimizeBox.isEmpty()   ? f.minimizeBox.left
                : !f.maximizeBox.isEmpty() ? f.maximizeBox.left
                                           : f.caption.right;
    // Both points are worked out before the press, as o refers to the live window, whose rect can
    // change during the drag.
    Point grab{o.rect.left + (left + right) / 2, o.rect.top + (f.caption.top + f.caption.bottom) / 2};
    Point to{grab.x + by.x, grab.y + by.y};
    sink.mouseMove(grab);
    sink.mouseButton(grab, true);
    sink.mouseMove({grab.x + by.x / 2, grab.y + by.y / 2});
    sink.mouseMove(to);
    sink.mouseButton(to, false);
}

Wnd ScriptRunner::topLevelByCaption(const std::string& caption) {
    for (Wnd w : GetTopLevelWindows()) {
        if (GetWindowText(w) == caption && (GetWindowStyle(w) & style::Visible))
            return w; // minimized ones too
    }
    fail("no window has the caption " + Quoted(caption));
}

// Runs the lines that give no input: checks, and also steps such as Sleep or Screenshot. They
// leave the record since the last input as it is, so several expectations can look at the same
// reaction.
void ScriptRunner::runExpectation(const script::Action& action) {
    using namespace script;
    auto failUnless = [this](const std::string& why) {
        if (!why.empty()) fail(why);
    };
    std::visit(Overloaded{
                   [&](const SelectWindow& a) { platformWindow_ = topLevelByCaption(a.caption); },
                   [&](const Sleep& a) { frontend_.advance(std::uint32_t(std::max(0, a.ms))); },
                   [&](const Screenshot& a) {
                       std::string error;
                       if (!gfx::writePng(a.path, session_->compose(), error)) fail(error);
                   },
                   [&](const ExpectWindow& a) {
                       std::string caption = GetWindowText(target());
                       if (caption != a.caption)
                           fail("the window is " + Quoted(caption) + ", not " + Quoted(a.caption));
                   },
                   [&](const ExpectBox& a) {
                       if (boxes_.empty() || boxes_.back().window != target()) fail("no message box is open");
                       const BoxRecord& box = boxes_.back();
                       if (box.caption != a.caption || box.text != a.text) {
                           fail("the box shows " + Quoted(box.caption) + " " + Quoted(box.text));
                       }
                   },
                   [&](const ExpectText& a) {
                       Wnd c = control(a.id);
                       if (!c) fail("control " + std::to_string(a.id) + " does not exist");
                       std::string text = GetWindowText(c);
                       if (text != a.text) fail("control " + std::to_string(a.id) + " holds " + Quoted(text));
                   },
                   [&](const ExpectState& a) { expectState(a); },
                   [&](const ExpectLine& a) { failUnless(CheckListLine(control(a.id), a)); },
                   [&](const ExpectDrawn& a) {
                       // The text must equal a whole drawn piece: if "Total 5" was drawn in one
                       // call, expecting "Total" does not match it.
                       if (std::find(drawnSinceInput_.begin(), drawnSinceInput_.end(), a.text) ==
                           drawnSinceInput_.end()) {
                           fail("nothing drew " + Quoted(a.text) + " since the last input");
                       }
                   },
                   [&](const ExpectBeep&) {
                       if (beepsSinceInput_ == 0) fail("no beep since the last input");
                   },
                   [&](const ExpectHelp& a) {
                       auto describe = [](const ExpectHelp& h) {
                           return h.topic ? "topic " + std::to_string(*h.topic) : std::string("the index");
                       };
                       if (!helpSinceInput_) fail("no help request since the last input");
                       if (!(*helpSinceInput_ == a))
                           fail("the last help request was for " + describe(*helpSinceInput_) + ", not " +
                                describe(a));
                   },
                   [&](const ExpectMenu& a) { expectMenu(a); },
                   [&](const ExpectAbsent& a) {
                       if (control(a.id)) fail("control " + std::to_string(a.id) + " exists");
                   },
                   [&](const SetClipboard& a) { frontend_.placeOnClipboard(a.text); },
                   [&](const ExpectClipboard& a) {
                       std::string held = frontend_.clipboardText();
                       if (held != a.text) fail("the clipboard holds " + Quoted(held));
                   },
                   [&](const auto&) {},
               },
               action);
}

void ScriptRunner::expectState(const script::ExpectState& a) {
    using script::ControlState;
    Wnd c = control(a.id);
    // A missing control fails for all the states, Hidden and Disabled included.
    if (!c) fail("control " + std::to_string(a.id) + " does not exist");
    bool holds = false;
    const char* name = "";
    switch (a.state) {
    case ControlState::Enabled:
        holds = IsWindowEnabled(c), name = "enabled";
        break;
    case ControlState::Disabled:
        holds = !IsWindowEnabled(c), name = "disabled";
        break;
    case ControlState::Visible:
        holds = IsWindowVisible(c), name = "visible";
        break;
    case ControlState::Hidden:
        holds = !IsWindowVisible(c), name = "hidden";
        break;
    case ControlState::Checked:
        // A nonzero check state counts as checked, so a state of 2 passes here and fails for
        // Unchecked.
        holds = SendMessage(c, buttonmsg::GetCheck) != 0, name = "checked";
        break;
    case ControlState::Unchecked:
        holds = SendMessage(c, buttonmsg::GetCheck) == 0, name = "unchecked";
        break;
    }
    if (!holds) fail("control " + std::to_string(a.id) + " is not " + name);
}

// Chooses through the keyboard, so the program sees what a user's keys would cause.
void ScriptRunner::chooseMenuItem(InputSink& sink, const script::Menu& a) {
    Wnd w = target();
    Menu bar = GetWindowMenu(w);
    if (!bar) fail("the window " + Quoted(GetWindowText(w)) + " has no menu");
    if (GetActiveWindow() != w) fail("the window " + Quoted(GetWindowText(w)) + " is not active");
    std::string name = "menu item " + (a.popup ? Quoted(*a.popup) + " " : "") + Quoted(a.item);
    // Without a popup the item is sought on the bar itself. For "File" and "Exit", barItem is the
    // place of File on the bar and popupItem that of Exit within it; for a command on the bar
    // popupItem stays -1.
    int barItem = wm::FindMenuItemByText(bar, a.popup ? *a.popup : a.item);
    if (barItem < 0) fail((a.popup ? "menu " + Quoted(*a.popup) : name) + " does not exist");
    Menu popup = GetSubMenu(bar, barItem);
    if (a.popup && !popup) fail(Quoted(*a.popup) + " is a command, not a popup menu");
    if (!a.popup && popup) fail(Quoted(a.item) + " opens a popup menu; name one of its items");
    if (GetMenuItemState(bar, barItem) == MenuItemState::Grayed) {
        fail(a.popup ? "menu " + Quoted(*a.popup) + " is grayed" : name + " is grayed");
    }
    int popupItem = popup ? wm::FindMenuItemByText(popup, a.item) : -1;
    if (popup && popupItem < 0) fail(name + " does not exist");
    if (popup && GetMenuItemState(popup, popupItem) == MenuItemState::Grayed) fail(name + " is grayed");
    // The checks above come first because keys, once sent, would already have opened a menu when
    // the item turned out to be missing or grayed.
    for (int k : wm::MenuKeystrokes(bar, barItem, popupItem)) {
        sink.key(k, true);
        sink.key(k, false);
    }
}

void ScriptRunner::expectMenu(const script::ExpectMenu& a) {
    Menu bar = GetWindowMenu(target());
    int barItem = bar ? wm::FindMenuItemByText(bar, a.popup) : -1;
    // Stays empty when the window has no menu, when the bar lacks the popup or when the popup
    // lacks the item, so an expected Absent holds in all these cases.
    std::optional<MenuItemState> state; // empty: absent
    if (barItem >= 0 && !a.item) state = GetMenuItemState(bar, barItem);
    if (barItem >= 0 && a.item) {
        Menu popup = GetSubMenu(bar, barItem);
        int item = popup ? wm::FindMenuItemByText(popup, *a.item) : -1;
        if (item >= 0) state = GetMenuItemState(popup, item);
    }
    auto describe = [](std::optional<MenuItemState> s) {
        return !s ? "absent" : *s == MenuItemState::Grayed ? "grayed" : "enabled";
    };
    std::optional<MenuItemState> wanted;
    if (a.state != script::MenuState::Absent)
        wanted = a.state == script::MenuState::Grayed ? MenuItemState::Grayed : MenuItemState::Enabled;
    if (state != wanted) {
        std::string name = "menu item "; // appended: see Quoted
        name.append(Quoted(a.popup));
        if (a.item) name.append(" ").append(Quoted(*a.item));
        fail(name + " is " + describe(state) + ", not " + describe(wanted));
    }
}

void ScriptRunner::textDrawn(Wnd window, std::string_view text, Point at, Color fg, std::optional<Color> bg) {
    transcript_.text(GetWindowText(window), at.x, at.y, fg, bg, text);
    drawnSinceInput_.emplace_back(text);
}

void ScriptRunner::beeped() {
    ++beepsSinceInput_;
    transcript_.beep();
}

void ScriptRunner::dialogShown(Wnd window) {
    // messageBox announces a box before its window is known, so the next dialog shown is taken to
    // be that box and its window is filled in here. The box is already in the transcript, hence no
    // dialog entry.
    if (pendingBox_) {
        pendingBox_->window = window;
        boxes_.push_back(*pendingBox_);
        pendingBox_.reset();
        return;
    }
    transcript_.dialog(GetWindowText(window));
}

void ScriptRunner::dialogFailed(const wm::DialogFailure& f) {
    transcript_.dialogError(f.templateName, f.caption, f.item, f.id, f.className, f.reason);
}

void ScriptRunner::windowClosed(Wnd window) {
    // leavePlatformWindow tests platformWindow_ without asking whether the window still exists, so
    // a stale handle would keep it from switching to the program's window.
    if (window == platformWindow_) platformWindow_ = {};
    std::erase_if(boxes_, [&](const BoxRecord& b) { return b.window == window; });
    transcript_.close(GetWindowText(window));
}

void ScriptRunner::windowMoved(Wnd window) {
    Rect r = GetWindowRect(window);
    transcript_.move(GetWindowText(window), r.left, r.top);
}

void ScriptRunner::helpRequested(std::string_view file, std::optional<int> topic) {
    if (topic) {
        transcript_.helpTopic(file, *topic);
    } else {
        transcript_.helpIndex(file);
    }
    // A later request replaces an earlier one, so ExpectHelp sees the last since the input. The
    // file is not kept, and an empty topic stands for the index.
    helpSinceInput_ = script::ExpectHelp{topic};
}

void ScriptRunner::messageBox(std::string_view caption, std::string_view text, BoxIcon icon,
                              BoxButtons buttons, int defaultButton) {
    transcript_.box(caption, text, BoxStyle{buttons, icon, defaultButton});
    pendingBox_ = BoxRecord{{}, std::string(caption), std::string(text)};
}

} // namespace plat::frontend
