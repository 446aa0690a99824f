// The register's colours chosen from the account's row and bar codes when its register opens.
#pragma once

namespace tjr {

// A stored code that is not one of the offered colours is corrected in the working copy (rows to
// white, bars to the new account's colour) and shown as corrected.
void ChooseRegisterColors();

} // namespace tjr
