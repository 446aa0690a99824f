// Runs a test's platform file calls in a folder with a fault plan: the current folder moves there and
// a platform context with the plan (written as for TJR_FAULTS) is installed; both are undone at the end.
#pragma once

#include "platform/system/Context.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace tjr::test {

class PlatformFiles {
public:
    explicit PlatformFiles(const std::string& folder, std::string_view faults = "")
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
        const plat::sys::Result<plat::sys::FaultPlan> plan = plat::sys::ParseFaults(faults);
        EXPECT_TRUE(plan) << plan.error();
        if (plan) context_.faults = plat::sys::Faults(*plan);
        context_.drives = plat::sys::DriveTable::Map({}, {}, folder);
        scope_.emplace(context_);
    }
    ~PlatformFiles() {
        scope_.reset();
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    PlatformFiles(const PlatformFiles&) = delete;
    PlatformFiles& operator=(const PlatformFiles&) = delete;

private:
    std::filesystem::path previous_;
    plat::sys::Context context_;
    std::optional<plat::sys::ContextScope> scope_;
};

} // namespace tjr::test
