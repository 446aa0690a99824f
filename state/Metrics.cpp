/*
 * Takes the measurements that the screens lay themselves out by and stores them in
 * program.metrics. ProgramMain calls it once the main window exists and before the shared drawing
 * objects, the register layout and the final window size, which depend on it.
 */
#include "state/Metrics.h"

#include "state/ProgramState.h"

#include "platform/api/Window.h"

namespace tjr {

void MeasureScreen(plat::Wnd window) {
    plat::ClientDC dc(window);
    // The starting font has to be measured before the fixed one is selected, or both sets of
    // figures would describe the fixed font.
    plat::TextMetrics system = dc.textMetrics();
    dc.selectFont(plat::StockFont::SystemFixed);
    plat::TextMetrics fixed = dc.textMetrics();
    program.metrics.sysCharWidth = system.aveCharWidth;
    program.metrics.sysCharHeight = system.height;
    // Line spacing includes the leading, while sysCharHeight leaves it out for centring text.
    program.metrics.sysLineHeight = system.height + system.externalLeading;
    program.metrics.fixedCharWidth = fixed.aveCharWidth;
    program.metrics.fixedLineHeight = fixed.height + fixed.externalLeading;
    program.metrics.fixedMaxCharWidth = fixed.maxCharWidth;
    using plat::GetSystemMetric;
    using plat::Metric;
    program.metrics.captionHeight = GetSystemMetric(Metric::CaptionHeight);
    program.metrics.dialogFrameWidth = GetSystemMetric(Metric::DialogFrameWidth);
    program.metrics.dialogFrameHeight = GetSystemMetric(Metric::DialogFrameHeight);
    program.metrics.scrollBarWidth = GetSystemMetric(Metric::VScrollWidth);
    program.metrics.screenWidth = GetSystemMetric(Metric::ScreenWidth);
    program.metrics.screenHeight = GetSystemMetric(Metric::ScreenHeight);
    program.metrics.menuHeight = GetSystemMetric(Metric::MenuHeight);
    program.metrics.frameWidth = GetSystemMetric(Metric::FrameWidth);
    program.metrics.frameHeight = GetSystemMetric(Metric::FrameHeight);
    program.metrics.windowColor = plat::GetSysColor(plat::SysColor::WindowBackground);
}

} // namespace tjr
