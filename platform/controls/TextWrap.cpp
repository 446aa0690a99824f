/*
 * Cuts the text at line feeds and fills each paragraph's lines greedily, word by word, or by
 * characters when a single word is too wide. Nothing is copied, so the lines stay valid only as
 * long as the text does.
 */
#include "platform/controls/TextWrap.h"

namespace plat::controls {

namespace {

bool IsBlank(char c) {
    return c == ' ';
}

// The end of the next word after pos, the blanks before it included.
std::size_t NextWordEnd(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    while (pos < text.size() && !IsBlank(text[pos]))
        ++pos;
    return pos;
}

// The longest run of whole characters from start that fits, at least one.
std::size_t FittingCharacters(std::string_view text, std::size_t start, int maxWidth,
                              const MeasureText& measure) {
    std::size_t end = start + 1;
    while (end < text.size() && measure(text.substr(start, end + 1 - start)) <= maxWidth)
        ++end;
    return end;
}

// With characters 10 pixels wide and a width of 50, "one three" gives "one" (30), as both words
// need 90, then "three" (50).
void WrapParagraph(std::string_view paragraph, int maxWidth, const MeasureText& measure,
                   std::vector<std::string_view>& lines) {
    // Keeps a blank line of the text as a line of its own; the loop below would add none.
    if (paragraph.empty()) {
        lines.push_back(paragraph);
        return;
    }
    std::size_t start = 0;
    while (start < paragraph.size()) {
        std::size_t end = start;
        for (;;) {
            std::size_t next = NextWordEnd(paragraph, end);
            if (next == end || measure(paragraph.substr(start, next - start)) > maxWidth) break;
            end = next;
        }
        // Taking at least one character moves start forward, so the loop ends even at width zero.
        if (end == start) end = FittingCharacters(paragraph, start, maxWidth, measure);
        lines.push_back(paragraph.substr(start, end - start));
        start = end;
        while (start < paragraph.size() && IsBlank(paragraph[start]))
            ++start;
    }
}

} // namespace

std::vector<std::string_view> WrapText(std::string_view text, int maxWidth, const MeasureText& measure) {
    std::vector<std::string_view> lines;
    for (;;) {
        std::size_t feed = text.find('\n');
        std::string_view paragraph = text.substr(0, feed);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        WrapParagraph(paragraph, maxWidth, measure, lines);
        // A text that ends in a line feed gets a last empty line, and an empty text gives one
        // empty line.
        if (feed == std::string_view::npos) break;
        text.remove_prefix(feed + 1);
    }
    return lines;
}

} // namespace plat::controls
