// The font and screen measurements the whole layout is computed from, taken once at start-up, and the
// main window's geometry derived from them.
#pragma once

#include "platform/api/Color.h"
#include "platform/api/Geometry.h"
#include "platform/api/Handles.h"

namespace tjr {

struct ScreenMetrics {
    int sysCharWidth = 0;  // average character width of the system font
    int sysLineHeight = 0; // its character height plus external leading
    int sysCharHeight = 0; // its character height alone
    int fixedCharWidth = 0;
    int fixedLineHeight = 0;
    int fixedMaxCharWidth = 0;
    int captionHeight = 0;
    int dialogFrameWidth = 0;
    int dialogFrameHeight = 0;
    int scrollBarWidth = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int menuHeight = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    plat::Color windowColor;

    // Derived: the main window's fixed size and its client area.
    int windowWidth() const { return 90 * sysCharWidth; }
    int windowHeight() const { return 25 * sysLineHeight; }
    int clientWidth() const { return windowWidth() - 2 * (frameWidth + 1); }
    int clientHeight() const { return windowHeight() - 2 * (frameHeight + 1) - captionHeight - menuHeight; }
    // Where the supervisor's key is drawn.
    plat::Point keyPosition() const { return {2 * sysCharWidth, clientHeight() - sysLineHeight - 26}; }
};

extern ScreenMetrics metrics;

// Measures the fonts in the window's device context and reads the system metrics.
void MeasureScreen(plat::Wnd window);

} // namespace tjr
