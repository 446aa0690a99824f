// Fault injection for tests: TJR_FAULTS names platform calls that fail on purpose.
//
// The list is comma separated; each item is one of
//   name            every use of the call fails
//   name@N          the Nth use fails (counting from 1)
//   name=ERRNAME    every use fails with that error (ENOENT, ENOSPC, EIO, ...)
//   name@N=ERRNAME  the Nth use fails with that error
//   name=NUMBER     a call that reports a figure (free disk space) reports this one
//   name@N=NUMBER   the Nth use reports this figure (a printer escape's result, as in newframe@1=-4)
// A failing call without a named error fails with EIO. Several items may name the same call.
#pragma once

#include "platform/system/Result.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::sys {

// Every call that can be made to fail. A service that honours a new fault adds its name here.
inline constexpr std::string_view kFaultCalls[] = {
    "registerclass", "open",     "create", "read",        "write",    "close", "flush",
    "replace",       "delete",   "copy",   "freespace",   "truncate", "chdir", "mkdir",
    "startdoc",      "newframe", "enddoc", "printcancel", "launch",
};

// Calls whose figure stands for every use: for these, name@N=NUMBER is refused.
inline constexpr std::string_view kStandingFigureCalls[] = {"freespace"};

struct FaultRule {
    std::string call;
    int use = 0;                     // the use that fails, from 1; 0 for every use
    int error = 0;                   // errno value of the failure; 0 when the list named none
    std::optional<long long> figure; // set for name=NUMBER: a figure to report, not a failure
    friend bool operator==(const FaultRule&, const FaultRule&) = default;
};

using FaultPlan = std::vector<FaultRule>;

// What one use of a call is to do: fail with an errno value, report a figure, or neither.
struct FaultOutcome {
    bool fails = false;
    int error = 0;
    std::optional<long long> figure;
};

// Reads a TJR_FAULTS list; the error names the offending item and why it is wrong.
Result<FaultPlan> ParseFaults(std::string_view list);

// Counts the uses of each call and says which one is to fail.
class Faults {
public:
    Faults() = default;
    explicit Faults(FaultPlan plan) : plan_(std::move(plan)) {}

    // Counts one use of the call; true when this use is to fail, with its errno value in *errorOut.
    bool fail(std::string_view call, int* errorOut = nullptr);
    // Counts one use of the call; what this use is to do, a figure for this use included.
    FaultOutcome use(std::string_view call);
    // The figure that call is to report on every use instead of the real one, if the list gave one.
    std::optional<long long> figure(std::string_view call) const;

private:
    int countUse(std::string_view call);
    const FaultRule* ruleFor(std::string_view call, int use, bool withFigures) const;

    FaultPlan plan_;
    std::map<std::string, int, std::less<>> uses_;
};

} // namespace plat::sys
