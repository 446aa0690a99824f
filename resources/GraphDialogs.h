// The dialog template of the savings graph: the drawing area at the left, the weekly list and the
// scale buttons at the right.
#pragma once

#include "platform/api/Dialog.h"

namespace tjr {

namespace graph {
inline constexpr int kList = 275;
inline constexpr int kBigger = 270;
inline constexpr int kSmaller = 271;
inline constexpr int kOk = plat::dialogid::Ok;
// Hidden: only its size counts, the area the graph is drawn in.
inline constexpr int kDrawingArea = 273;
} // namespace graph

plat::DialogTemplate GraphTemplate();

} // namespace tjr
