// The platform's settings, read once at start from TJR_* environment variables. Only the platform reads
// them; programs see their effects (the date, the screen, failing calls), never the variables.
#pragma once

#include "platform/api/Geometry.h"
#include "platform/system/Date.h"
#include "platform/system/Faults.h"
#include "platform/system/Result.h"

#include <functional>
#include <optional>
#include <string>

namespace plat::sys {

inline constexpr int kMinScreenSide = 320;
inline constexpr int kMaxScreenSide = 4096;
inline constexpr int kMaxScale = 16;

struct Settings {
    std::optional<Date> today;  // TJR_TODAY; empty: the host's local date
    std::string scriptPath;     // TJR_SCRIPT; empty: a real window, no script
    std::string transcriptPath; // TJR_TRANSCRIPT; empty: standard error
    std::string home;           // TJR_HOME; else <XDG data folder>/tallyjar
    std::string applications;   // the Program Manager's launchers: TJR_HOME/applications when TJR_HOME is
                                // set, else <XDG data folder>/applications
    Size screen{640, 480};      // TJR_SCREEN=WxH
    std::optional<int> scale;   // TJR_SCALE; empty: the largest that fits the display
    FaultPlan faults;           // TJR_FAULTS
    bool exitAfterFirstFrame = false; // TJR_EXIT_AFTER_FIRST_FRAME=1: the real window closes once shown
    bool updateGolden = false;        // TJR_UPDATE_GOLDEN=1: reference pictures are written, not checked
    bool repaintCheck = false;        // TJR_REPAINT_CHECK=1: a UI script's screen is compared with a full
                                      // repaint after every action

    bool headless() const { return !scriptPath.empty(); }
};

// Looks up one environment variable; empty when it is not set. An empty value counts as not set.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// Reads every setting; a malformed value gives one line naming the variable and its value.
Result<Settings> ReadSettings(const EnvLookup& lookup);

// The process environment as an EnvLookup.
std::optional<std::string> ProcessEnv(const char* name);

} // namespace plat::sys
