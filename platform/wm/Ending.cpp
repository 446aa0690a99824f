#include "platform/wm/Ending.h"

#include "platform/api/Dialog.h"
#include "platform/system/SessionEnd.h"
#include "platform/wm/Dialogs.h"
#include "platform/wm/ProgramExit.h"
#include "platform/wm/Session.h"

#include <cstdio>
#include <unistd.h>

namespace plat::wm {

namespace {

constexpr int CancelId = 2;
// Far more Cancels and closes than any dialog chain takes: a program that keeps a dialog open against
// them is left to the session's teardown.
constexpr int MaxSteps = 64;

// The top-level dialog nearest the top that is the program's, shown and not ended already.
WindowObject* TopmostDialog(const Session& s) {
    for (WindowObject* w : s.topLevels()) {
        if (w->dialog && !w->platformOwned && !w->dialog->ended && s.isVisible(*w)) return w;
    }
    return nullptr;
}

} // namespace

bool Ending::step(Session& s) {
    if (++steps_ > MaxSteps) return false;
    if (WindowObject* dialog = TopmostDialog(s)) {
        Wnd handle = dialog->handle;
        s.send(handle, msg::Command, MakeWords(CancelId, notify::Clicked),
               LResult(GetControl(handle, CancelId).value));
        return true;
    }
    Wnd main = s.mainWindow();
    if (!main) return false;
    s.post(main, msg::SysCommand, syscmd::Close, 0);
    return true;
}

void Session::hostLost() {
    sys::RequestEnd();
    // The loops up the stack wait on a display that will never answer again, so the ending runs here
    // to the program's end; once the end is requested no message loop reaches the front end.
    int code = 0;
    try {
        Message m;
        while (getMessage(m)) {
            TranslateMessage(m);
            DispatchMessage(m);
        }
        code = int(m.p1);
    } catch (const ProgramExit& end) {
        code = end.code;
    }
    std::fflush(nullptr);
    _exit(code);
}

} // namespace plat::wm
