// The supervisor's consent to an export: a family whose supervisor password is set is exported only
// to whoever gives that password, typed on the terminal without echo or read from a file. The master
// reset code is not taken here: it would blank the passwords, which an export never changes.
#pragma once

#include "store/DataImage.h"

#include <optional>
#include <string>

namespace tjr::exporting {

// Empty when the export may go on; else the reason it may not.
std::optional<std::string> RefusalWithoutSupervisor(const DataImage& image,
                                                    const std::optional<std::string>& passwordFile);

} // namespace tjr::exporting
