/*
 * Builds one Settings value from environment variables, or gives the first error met. ReadSettings
 * takes two paths as they come, then runs a list of readers that share one signature; each gets
 * its text through Lookup, checks it and fills its own fields. The Settings being filled is all
 * the readers share, and an unset variable leaves a field at its default, except for the folders,
 * which ReadHome then derives. Values come through the lookup passed in, so another source can
 * take the place of ProcessEnv.
 */
#include "platform/system/Settings.h"

#include <charconv>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace plat::sys {

namespace {

// The value of a set, non-empty variable.
std::optional<std::string> Lookup(const EnvLookup& lookup, const char* name) {
    std::optional<std::string> value = lookup(name);
    // With this, "TJR_SCALE=" behaves as if unset, and callers may read front() of a value without
    // testing for empty.
    if (value && value->empty()) return std::nullopt;
    return value;
}

// Gives a line such as "TJR_SCALE=20: expected a whole number from 1 to 16".
Error BadValue(const char* name, const std::string& value, const std::string& expected) {
    return Error{std::string(name) + "=" + value + ": " + expected};
}

// A whole decimal number made of digits only, within [low, high].
std::optional<int> NumberIn(std::string_view text, int low, int high) {
    int value = 0;
    // from_chars would take a leading minus sign, so the first character is tested here; front()
    // in turn needs the test for empty before it.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for int shows up in ec, and trailing characters leave end short: "640px"
    // stops at the "p" and is refused.
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// Splits at the first x: "640x480" gives 640 and 480. "640x480x2" leaves "480x2" as the height and
// "640x" leaves nothing, so NumberIn refuses both.
std::optional<Size> ParseScreen(std::string_view text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = NumberIn(text.substr(0, x), kMinScreenSide, kMaxScreenSide);
    const auto height = NumberIn(text.substr(x + 1), kMinScreenSide, kMaxScreenSide);
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

// The home folder that the user database holds for the real user id. The fields of entry point
// into buffer, so the path is returned as a string of its own.
std::optional<std::string> AccountHome() {
    const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no size; 16384 bytes are used then.
    std::string buffer(size > 0 ? std::size_t(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves found null.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::nullopt;
    return std::string(found->pw_dir);
}

// The XDG data folder: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
Result<std::string> XdgDataFolder(const EnvLookup& lookup) {
    if (auto xdg = Lookup(lookup, "XDG_DATA_HOME"); xdg && xdg->front() == '/') return *xdg;
    std::optional<std::string> home = Lookup(lookup, "HOME");
    if (!home) home = AccountHome();
    if (!home) return Error{"TJR_HOME is not set and the home folder is unknown (set HOME or TJR_HOME)"};
    return *home + "/.local/share";
}

// As in the other readers, an empty result means success, and a value is the error that ends the
// reading.
std::optional<Error> ReadToday(const EnvLookup& lookup, Settings& settings) {
    const auto value = Lookup(lookup, "TJR_TODAY");
    if (!value) return std::nullopt;
    settings.today = ParseIsoDate(*value);
    if (!settings.today) return BadValue("TJR_TODAY", *value, "expected a real date as YYYY-MM-DD");
    return std::nullopt;
}

std::optional<Error> ReadScreen(const EnvLookup& lookup, Settings& settings) {
    const auto value = Lookup(lookup, "TJR_SCREEN");
    if (!value) return std::nullopt;
    const auto screen = ParseScreen(*value);
    if (!screen)
        return BadValue("TJR_SCREEN", *value,
                        "expected WIDTHxHEIGHT, each from " + std::to_string(kMinScreenSide) + " to " +
                            std::to_string(kMaxScreenSide) + " (for example 640x480)");
    // Set only once both sides have passed, so the default size is never half replaced.
    settings.screen = *screen;
    return std::nullopt;
}

std::optional<Error> ReadScale(const EnvLookup& lookup, Settings& settings) {
    const auto value = Lookup(lookup, "TJR_SCALE");
    if (!value) return std::nullopt;
    settings.scale = NumberIn(*value, 1, kMaxScale);
    if (!settings.scale)
        return BadValue("TJR_SCALE", *value,
                        "expected a whole number from 1 to " + std::to_string(kMaxScale));
    return std::nullopt;
}

std::optional<Error> ReadFaults(const EnvLookup& lookup, Settings& settings) {
    const auto value = Lookup(lookup, "TJR_FAULTS");
    if (!value) return std::nullopt;
    Result<FaultPlan> plan = ParseFaults(*value);
    // The fault parser's own reason becomes the part of the message after the variable and its
    // value.
    if (!plan) return BadValue("TJR_FAULTS", *value, plan.error());
    settings.faults = std::move(*plan);
    return std::nullopt;
}

// With TJR_HOME=/tmp/t the folders are /tmp/t and /tmp/t/applications, and neither XDG_DATA_HOME
// nor HOME is read. With only HOME=/home/u they lie side by side: /home/u/.local/share/tallyjar
// and /home/u/.local/share/applications.
std::optional<Error> ReadHome(const EnvLookup& lookup, Settings& settings) {
    if (auto home = Lookup(lookup, "TJR_HOME")) {
        settings.home = std::move(*home);
        // Built from settings.home, since the local string has just been moved from.
        settings.applications = settings.home + "/applications";
        return std::nullopt;
    }
    Result<std::string> data = XdgDataFolder(lookup);
    if (!data) return Error{data.error()};
    settings.home = *data + "/tallyjar";
    settings.applications = *data + "/applications";
    return std::nullopt;
}

// A switch: unset or 0 is off, 1 on.
std::optional<Error> ReadSwitch(const EnvLookup& lookup, const char* name, bool& on) {
    const auto value = Lookup(lookup, name);
    if (!value) return std::nullopt;
    // Words such as "yes" or "true" are errors; `on` is written only for the two valid values.
    if (*value != "0" && *value != "1") return BadValue(name, *value, "expected 0 or 1");
    on = *value == "1";
    return std::nullopt;
}

std::optional<Error> ReadSwitches(const EnvLookup& lookup, Settings& settings) {
    if (auto error = ReadSwitch(lookup, "TJR_EXIT_AFTER_FIRST_FRAME", settings.exitAfterFirstFrame))
        return error;
    if (auto error = ReadSwitch(lookup, "TJR_UPDATE_GOLDEN", settings.updateGolden)) return error;
    return ReadSwitch(lookup, "TJR_REPAINT_CHECK", settings.repaintCheck);
}

} // namespace

Result<Settings> ReadSettings(const EnvLookup& lookup) {
    Settings settings;
    settings.scriptPath = Lookup(lookup, "TJR_SCRIPT").value_or("");
    settings.transcriptPath = Lookup(lookup, "TJR_TRANSCRIPT").value_or("");
    // The order decides which error is reported when several values are bad: a wrong TJR_TODAY
    // hides a wrong TJR_SCALE. The braced list compiles only while all readers have the same
    // signature.
    for (auto read : {ReadToday, ReadScreen, ReadScale, ReadFaults, ReadHome, ReadSwitches}) {
        if (auto error = read(lookup, settings)) return *error;
    }
    return settings;
}

std::optional<std::string> ProcessEnv(const char* name) {
    const char* value = std::getenv(name);
    // A std::string must not be built from null. A variable that is set but empty comes back as an
    // empty string, which Lookup then treats as unset.
    if (!value) return std::nullopt;
    return std::string(value);
}

} // namespace plat::sys
