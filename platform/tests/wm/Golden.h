// The reference pictures of the window-manager tests, in platform/tests/wm/golden: checked, or written
// anew when the platform setting TJR_UPDATE_GOLDEN=1 asks for it.
#pragma once

#include "platform/gfx/ImageCompare.h"
#include "platform/system/Settings.h"
#include "platform/tests/support/SourceFolder.h"

#include <string>

namespace plat::testing {

inline gfx::GoldenResult CheckGolden(const gfx::Image& actual, const std::string& name) {
    const sys::Result<sys::Settings> settings = sys::ReadSettings(sys::ProcessEnv);
    const gfx::GoldenMode mode =
        settings && settings->updateGolden ? gfx::GoldenMode::Update : gfx::GoldenMode::Check;
    return gfx::checkGolden(actual, (SourceFolder() / "platform/tests/wm/golden" / name).string(), mode);
}

} // namespace plat::testing
