#include "accessories/Calculator.h"

#include "common/MessageBoxes.h"
#include "platform/api/Programs.h"
#include "platform/api/Window.h"

#include <string>

namespace tjr {

namespace {

constexpr const char* kCalculatorFile = "calc.exe";
constexpr const char* kCalculatorTitle = "Calculator";
// Titles are compared as the old title buffer held them.
constexpr std::size_t kComparedTitleLength = 40;
// The launcher's results up to this one are failures.
constexpr int kLaunchFailedAtMost = 32;
constexpr int kCannotRunCalculator = 21;

void BringCalculatorsForward() {
    for (plat::Wnd window : plat::GetTopLevelWindows()) {
        if (plat::GetWindowText(window).substr(0, kComparedTitleLength) != kCalculatorTitle) continue;
        plat::BringToTop(window);
        plat::ShowWindow(window, plat::IsIconic(window) ? plat::Show::Restore : plat::Show::Normal);
    }
}

} // namespace

void StartCalculator() {
    if (plat::FindModule(kCalculatorFile)) {
        BringCalculatorsForward();
        return;
    }
    if (plat::LaunchProgram(kCalculatorFile, plat::Show::Normal) <= kLaunchFailedAtMost)
        ShowError(kCannotRunCalculator);
}

} // namespace tjr
