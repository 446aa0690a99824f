// The date the platform reports to programs.
#pragma once

#include "platform/system/Date.h"
#include "platform/system/Settings.h"

namespace plat::sys {

// The host's local date now.
Date HostToday();

// TJR_TODAY when it was set, else the host's local date.
Date Today(const Settings& settings);

} // namespace plat::sys
