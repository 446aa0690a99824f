// Measures texts in a stock font without a window: for laying out a message box before it exists and for
// checking whether an edit field's text still fits.
#pragma once

#include "platform/api/Drawing.h"

#include <string_view>

namespace plat::controls {

class TextMeasure {
public:
    explicit TextMeasure(StockFont font);
    int width(std::string_view text) const { return dc_.textExtent(text).width; }
    TextMetrics metrics() const { return dc_.textMetrics(); }

private:
    Bitmap bitmap_ = Bitmap::create(1, 1);
    MemoryDC dc_{bitmap_};
};

} // namespace plat::controls
