/*
 * Splits a text into what is shown and the place of its marked letter, then measures or draws from
 * that result. Measuring and drawing parse alike, so the size matches what is drawn.
 */
#include "platform/controls/Mnemonic.h"

namespace plat::controls {

int MnemonicText::key() const {
    if (underline < 0 || underline >= int(shown.size())) return 0;
    unsigned char c = static_cast<unsigned char>(shown[std::size_t(underline)]);
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    // A marked space is underlined but has no key.
    return c == ' ' ? 0 : c;
}

MnemonicText ParseMnemonic(std::string_view text) {
    MnemonicText out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "&File" gives "File" with underline 0, and "A&&B" gives "A&B" with none. A lone & at the
        // end stays as text, and only the first mark counts.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && out.underline < 0) out.underline = int(out.shown.size());
        }
        out.shown += text[i];
    }
    return out;
}

Size MnemonicExtent(const DeviceContext& dc, std::string_view text) {
    return dc.textExtent(ParseMnemonic(text).shown);
}

void DrawMnemonicText(DeviceContext& dc, int x, int y, std::string_view text) {
    MnemonicText parsed = ParseMnemonic(text);
    dc.textOut(x, y, parsed.shown);
    if (parsed.underline < 0) return;
    // The context tells its alignment and text colour only by handing them back when they are set.
    TextAlign align = dc.setTextAlign(TextAlign::Left);
    dc.setTextAlign(align);
    Color color = dc.setTextColor(colors::Black);
    dc.setTextColor(color);

    std::string_view shown = parsed.shown;
    std::size_t at = std::size_t(parsed.underline);
    int left = x;
    int width = dc.textExtent(shown).width;
    // x is the middle or the right end here: a centred text 60 wide at x = 100 starts at 70.
    if (align == TextAlign::Center) left -= width / 2;
    if (align == TextAlign::Right) left -= width;
    int start = left + dc.textExtent(shown.substr(0, at)).width;
    int end = left + dc.textExtent(shown.substr(0, at + 1)).width;
    int lineY = y + dc.textMetrics().ascent + 1;
    PenGuard pen(dc, SolidPen(color));
    dc.moveTo(start, lineY);
    dc.lineTo(end, lineY);
}

} // namespace plat::controls
