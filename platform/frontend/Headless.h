// The headless front end: no display; whenever the program is idle it hands control to a driver (the
// UI-script runner, or a test). Its clock is virtual: each idle turn moves it on by a second and each
// reading of the tick count by a millisecond, so separate clicks never pair into a double click and
// waits that poll the clock end. Its clipboard is the front end's own, in memory: a driver may put text
// there as another program would, and watch what the program puts there.
#pragma once

#include "platform/frontend/Frontend.h"

#include <functional>
#include <string>
#include <string_view>

namespace plat::frontend {

class HeadlessFrontend final : public Frontend {
public:
    using IdleDriver = std::function<void(InputSink&)>;
    using ClipboardWatcher = std::function<void(std::string_view cp1252)>;
    HeadlessFrontend() = default;
    void setDriver(IdleDriver driver) { driver_ = std::move(driver); }
    // Told of each text the program puts on the clipboard.
    void setClipboardWatcher(ClipboardWatcher watcher) { clipboardWatcher_ = std::move(watcher); }

    // Nothing is shown; a screenshot composes the screen when it is asked for.
    void present(ScreenSource&) override {}
    void waitForInput(InputSink& sink, std::optional<std::uint32_t> timeoutMs) override;
    std::uint32_t tickCount() override { return ++clock_; }
    void setClipboardText(std::string_view cp1252) override;
    // Puts text on the clipboard as another program would: the watcher is not told.
    void placeOnClipboard(std::string_view cp1252) { Frontend::setClipboardText(cp1252); }

    void advance(std::uint32_t ms) { clock_ += ms; }

private:
    IdleDriver driver_;
    ClipboardWatcher clipboardWatcher_;
    std::uint32_t clock_ = 0;
};

} // namespace plat::frontend
