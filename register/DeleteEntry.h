// Deleting the register's selected entry, after asking.
#pragma once

namespace tjr {

void DeleteSelectedEntry();

} // namespace tjr
