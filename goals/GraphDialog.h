// The GRAPH dialog: the savings graph of the current account beside the list of its 53 weekly dates
// and projected balances, with Bigger and Smaller to change the scale.
#pragma once

namespace tjr {

// Computes the projection and runs the dialog modally, owned by the current window.
void ShowGraph();

} // namespace tjr
