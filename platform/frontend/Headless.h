// The headless front end: no display; whenever the program is idle it hands control to a driver (the
// UI-script runner, or a test). Its clock is virtual: each idle turn moves it on by a second and each
// reading of the tick count by a millisecond, so separate clicks never pair into a double click and
// waits that poll the clock end.
#pragma once

#include "platform/frontend/Frontend.h"

#include <functional>

namespace plat::frontend {

class HeadlessFrontend final : public Frontend {
public:
    using IdleDriver = std::function<void(InputSink&)>;
    HeadlessFrontend() = default;
    void setDriver(IdleDriver driver) { driver_ = std::move(driver); }

    // Nothing is shown; a screenshot composes the screen when it is asked for.
    void present(ScreenSource&) override {}
    void waitForInput(InputSink& sink, std::optional<std::uint32_t> timeoutMs) override;
    std::uint32_t tickCount() override { return ++clock_; }

    void advance(std::uint32_t ms) { clock_ += ms; }

private:
    IdleDriver driver_;
    std::uint32_t clock_ = 0;
};

} // namespace plat::frontend
