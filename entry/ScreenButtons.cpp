/*
 * Creates and destroys push buttons on program.mainWindow, which must exist before the first
 * creation. The caller keeps the returned handle and passes that same variable to
 * DestroyScreenButton, which empties it.
 */
#include "entry/ScreenButtons.h"

#include "platform/api/Dialog.h"
#include "state/ProgramState.h"

#include <string>

namespace tjr {

plat::Wnd CreateScreenButton(std::string_view text, int id, plat::Rect rect) {
    plat::CreateParams p;
    p.className = plat::controlclass::Button;
    p.text = std::string(text);
    p.style = plat::style::Child | plat::style::Visible;
    p.rect = rect;
    p.parent = program.mainWindow;
    p.id = id;
    return plat::CreateWindow(p);
}

void DestroyScreenButton(plat::Wnd& button) {
    if (button) plat::DestroyWindow(button);
    button = {};
}

} // namespace tjr
