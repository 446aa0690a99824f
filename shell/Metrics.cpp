/*
 * Fills the global metrics from two fonts and the system's own sizes. The window and client sizes
 * are computed from these fields on each call, so they come out wrong until MeasureScreen has run.
 */
#include "shell/Metrics.h"

#include "platform/api/Window.h"

namespace tjr {

ScreenMetrics metrics;

void MeasureScreen(plat::Wnd window) {
    plat::ClientDC dc(window);
    // Must come before selectFont: it measures the font the device context starts with.
    plat::TextMetrics system = dc.textMetrics();
    dc.selectFont(plat::StockFont::SystemFixed);
    plat::TextMetrics fixed = dc.textMetrics();
    metrics.sysCharWidth = system.aveCharWidth;
    metrics.sysCharHeight = system.height;
    metrics.sysLineHeight = system.height + system.externalLeading;
    metrics.fixedCharWidth = fixed.aveCharWidth;
    metrics.fixedLineHeight = fixed.height + fixed.externalLeading;
    metrics.fixedMaxCharWidth = fixed.maxCharWidth;
    using plat::GetSystemMetric;
    using plat::Metric;
    metrics.captionHeight = GetSystemMetric(Metric::CaptionHeight);
    metrics.dialogFrameWidth = GetSystemMetric(Metric::DialogFrameWidth);
    metrics.dialogFrameHeight = GetSystemMetric(Metric::DialogFrameHeight);
    metrics.scrollBarWidth = GetSystemMetric(Metric::VScrollWidth);
    metrics.screenWidth = GetSystemMetric(Metric::ScreenWidth);
    metrics.screenHeight = GetSystemMetric(Metric::ScreenHeight);
    metrics.menuHeight = GetSystemMetric(Metric::MenuHeight);
    metrics.frameWidth = GetSystemMetric(Metric::FrameWidth);
    metrics.frameHeight = GetSystemMetric(Metric::FrameHeight);
    metrics.windowColor = plat::GetSysColor(plat::SysColor::WindowBackground);
}

} // namespace tjr
