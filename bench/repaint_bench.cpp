// A full repaint of a 640 x 480 screen holding a dialog with 30 controls (labels, fields and buttons),
// in a headless session: frame, dialog and every control invalidated and painted, then the screen
// composed. Goal: at most 1 ms.
#include "platform/api/Dialog.h"
#include "platform/frontend/Headless.h"
#include "platform/gfx/Font.h"
#include "platform/wm/Session.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int Rows = 10;

// Ten rows of a label, an edit field and a button, in a dialog that fills the screen.
plat::DialogTemplate ThirtyControls() {
    using namespace plat;
    DialogTemplate t;
    t.name = "REPAINT";
    t.caption = "Thirty controls";
    t.style = style::Popup | style::Caption | style::SysMenu | style::Visible | dialogstyle::ModalFrame;
    t.cx = 356;
    t.cy = 212;
    t.y = 12;
    for (int row = 0; row < Rows; ++row) {
        std::string n = std::to_string(row + 1);
        int y = 5 + row * 21;
        t.items.push_back({controlclass::Static, "Label number " + n + ":", 100 + row, 8, y + 2, 80, 10,
                           staticstyle::Left});
        t.items.push_back({controlclass::Edit, "Field text " + n, 200 + row, 92, y, 160, 12,
                           style::Border | style::TabStop | editstyle::AutoHScroll});
        t.items.push_back({controlclass::Button, "Button " + n, 300 + row, 264, y - 1, 80, 14,
                           style::TabStop | buttonstyle::PushButton});
    }
    return t;
}

// Handles what is queued (the paints) without waiting for input; returns how many windows painted.
int PaintEverything(plat::wm::Session& session) {
    int paints = 0;
    plat::Message m;
    while (session.peekMessage(m, true)) {
        paints += m.id == plat::msg::Paint;
        plat::DispatchMessage(m);
    }
    return paints;
}

void FullRepaint(benchmark::State& state) {
    std::string error;
    if (!plat::gfx::loadStockFonts(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    plat::frontend::HeadlessFrontend frontend;
    plat::wm::Session session(plat::Size{640, 480}, frontend);
    plat::Wnd dialog =
        plat::CreateDialog(ThirtyControls(), {},
                           [](plat::Wnd, plat::MessageId, std::uintptr_t, std::intptr_t) { return false; });
    if (!dialog || plat::GetChildren(dialog).size() != 3 * Rows) {
        state.SkipWithError("the dialog with 30 controls could not be created");
        return;
    }
    PaintEverything(session);
    const plat::Rect placement = plat::GetWindowRect(dialog);
    int paints = 0;
    plat::gfx::Image band(640, 16); // composed a band at a time, as the real window's front end does
    for (auto _ : state) {
        plat::MoveWindow(dialog, placement, true); // redraws the caption bar and frame where they are
        plat::InvalidateRect(dialog, nullptr, true);
        paints = PaintEverything(session);
        for (int top = 0; top < 480; top += band.height()) {
            session.composeBand(top, band);
            benchmark::DoNotOptimize(band.pixels().data());
        }
    }
    // The dialog and each control paint once per repaint; fewer would mean the benchmark measures less.
    state.counters["windows_painted"] = paints;
    if (paints < 1 + 3 * Rows) state.SkipWithError("not every window painted");
    state.SetLabel("goal: 1 ms");
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
