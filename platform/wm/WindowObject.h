// The window manager's record of one window. Programs see only its handle.
#pragma once

#include "platform/api/Menu.h"
#include "platform/api/Window.h"
#include "platform/wm/ClassState.h"

#include <memory>
#include <string>
#include <vector>

namespace plat::wm {

struct WindowClassInfo {
    WindowClass definition;
};

struct DialogState; // Dialogs.h

struct WindowObject {
    Wnd handle;
    const WindowClassInfo* windowClass = nullptr;
    std::string text;
    std::uint32_t style = 0;
    Rect rect; // screen coordinates for top-level windows, parent-client coordinates for children
    WindowObject* parent = nullptr; // children only
    Wnd owner;                      // top-level windows only
    int id = 0;
    std::vector<WindowObject*> children; // in creation order (and so in Tab order)
    StockFont font = StockFont::System;
    std::intptr_t userData = 0;             // the program's (SetWindowData)
    std::unique_ptr<ClassState> classState; // the window class's own
    bool minimized = false;
    bool maximized = false;
    Rect restoreRect; // where a minimized or maximized window goes back to
    Wnd lastFocus;    // top-level windows: the child that had the focus when it was deactivated
    bool destroying = false;
    bool hasMenu = false; // a menu bar sits between caption and client area
    Menu menu;            // the menu bar it shows
    // One of the platform's own windows (help viewer, Calculator, Program Manager): not the program's
    // main window, and a UI script addresses it only after selecting it with `window "Caption"`.
    bool platformOwned = false;

    // Painting state: what is left to paint, in client coordinates.
    Rect invalid;
    bool eraseNeeded = false;
    bool frameDirty = true;

    std::unique_ptr<DialogState> dialog; // set for dialogs

    bool isChild() const { return (style & style::Child) != 0; }
    bool visible() const { return (style & style::Visible) != 0; }
    bool enabled() const { return (style & style::Disabled) == 0; }
    ~WindowObject();
};

} // namespace plat::wm
