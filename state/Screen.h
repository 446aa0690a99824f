// One of the main window's two screens: the main menu screen or the current account's register. The
// main window keeps the screen of the current mode, hands it its paint and its input, and when a screen's
// input has changed the mode, lets the other screen enter in its place.
#pragma once

#include "platform/api/Messages.h"

#include <cstdint>

namespace tjr {

class Screen {
public:
    virtual ~Screen() = default;

    // Shows this screen in the main window in place of `leaving`, whose controls it takes down (through
    // its Leave) at its own step of the change.
    virtual void Enter(Screen& leaving) = 0;
    // Destroys the controls this screen placed on the main window.
    virtual void Leave() = 0;
    // The main window's paint while this screen shows.
    virtual void Paint() = 0;
    // The main window's commands, scrolling, owner drawing, clicks and keys while this screen shows; may
    // change the mode.
    virtual void Handle(plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) = 0;
};

} // namespace tjr
