/*
 * Selects the font once, so that every later measurement uses it.
 */
#include "platform/controls/TextMeasure.h"

namespace plat::controls {

TextMeasure::TextMeasure(StockFont font) {
    dc_.selectFont(font);
}

} // namespace plat::controls
