// The real window: SDL2 shows the virtual screen in a host window, each screen pixel as a square of
// scale × scale host pixels, and maps the host's mouse, keys, typed text and close button back.
#pragma once

#include "platform/api/Geometry.h"
#include "platform/frontend/Frontend.h"

#include <memory>
#include <string>

namespace plat::sys {
class Transcript;
}

namespace plat::frontend {

class SdlFrontend : public Frontend {
public:
    // Texts are Windows-1252, like every window text of the platform.
    virtual void setTitle(const std::string& title) = 0;
    virtual int scale() const = 0;
    // The display connection is gone (its library's handler calls this): the session is told at once
    // when input was awaited before, else at its next wait or poll, and nothing is drawn any more.
    virtual void displayLost() = 0;
    // Each wait for input, once everything is drawn, writes an idle event there (TJR_TRANSCRIPT), so
    // that a test driving the window knows when to photograph it; null: none.
    virtual void reportIdleTo(sys::Transcript* transcript) = 0;
};

// The largest whole scale that keeps a screen within half of the display in each direction, at least 1.
int ChooseScale(Size screen, Size display);

// Opens the host window, titled by the program's file name when title is empty; scaleOverride 0 picks
// the scale from the display. Null with a one-line reason when SDL cannot start (no display).
// With exitAfterFirstFrame (the setting TJR_EXIT_AFTER_FIRST_FRAME=1) the first wait after the first frame
// shown asks the program to close, as the host's close button does: the start-up benchmark measures a
// program up to its first frame.
std::unique_ptr<SdlFrontend> MakeSdlFrontend(Size screen, int scaleOverride, const std::string& title,
                                             bool exitAfterFirstFrame, std::string& error);
// The same with exitAfterFirstFrame taken from the process's settings.
std::unique_ptr<SdlFrontend> MakeSdlFrontend(Size screen, int scaleOverride, const std::string& title,
                                             std::string& error);

} // namespace plat::frontend
