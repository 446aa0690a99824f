// Word wrap for statics and the message box: breaks a text into lines no wider than a given width.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace plat::controls {

using MeasureText = std::function<int(std::string_view)>;

// Lines break at blanks where they can (the blanks at a break are dropped) and inside a word that is too
// wide for a line of its own; a line feed, with or without a carriage return before it, always ends a
// line. Every line holds at least one character, however narrow the width. The lines point into text.
std::vector<std::string_view> WrapText(std::string_view text, int maxWidth, const MeasureText& measure);

} // namespace plat::controls
