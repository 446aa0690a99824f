#include "values/AmountText.h"

#include "values/TrimSpaces.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace tjr {

namespace {

// The 10 characters are addressed 1-based, as the layout of the text is described.
struct AmountField {
    std::string text;
    char& at(int position) { return text[static_cast<std::size_t>(position - 1)]; }
    void moveLeft(int from, int to) {
        for (int p = from; p <= to; ++p)
            at(p - 1) = at(p);
    }
};

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
        ++pos;
    return pos;
}

std::size_t SkipSign(std::string_view text, std::size_t pos) {
    return pos < text.size() && (text[pos] == '+' || text[pos] == '-') ? pos + 1 : pos;
}

// The number the whole text spells after its leading spaces, or nothing when it spells none.
std::optional<double> ReadDecimalNumber(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos) return std::nullopt;
    const std::size_t start = pos;
    pos = SkipSign(text, pos);
    const std::size_t wholeEnd = SkipDigits(text, pos);
    std::size_t digits = wholeEnd - pos;
    pos = wholeEnd;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, pos + 1);
        digits += fractionEnd - (pos + 1);
        pos = fractionEnd;
    }
    if (digits == 0) return std::nullopt;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        const std::size_t exponentDigits = SkipSign(text, pos + 1);
        pos = SkipDigits(text, exponentDigits);
        if (pos == exponentDigits) return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    // The text is now known to be a plain decimal number. The program keeps the C locale, so strtod
    // reads the point; an exponent out of range gives infinity (too large) or zero.
    const std::string number(text.substr(start));
    return std::strtod(number.c_str(), nullptr);
}

} // namespace

std::string FormatAmount(Amount value) {
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(value));
    AmountField field{std::string(10, ' ')};
    if (magnitude > kMaxAmount) {
        field.text = " *********";
    } else {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%10lld", static_cast<long long>(magnitude));
        field.text = digits;
        field.moveLeft(4, 8);
        field.at(8) = '.';
        if (magnitude > 99'999) {
            field.moveLeft(2, 4);
            field.at(4) = ',';
        }
        if (field.at(9) == ' ') field.at(9) = '0';
        if (field.at(7) == ' ') field.at(7) = '0';
    }
    if (value < 0) {
        int first = 2;
        while (first < 10 && field.at(first) == ' ')
            ++first;
        field.at(first - 1) = '-';
    }
    return field.text;
}

AmountReading ReadAmount(std::string_view text, bool allowNegative, double largestMagnitude) {
    if (IsBlankText(text)) return {kAmountBlank};
    const std::optional<double> number = ReadDecimalNumber(text);
    if (!number) return {kAmountNotANumber};
    if (*number < 0 && !allowNegative) return {kAmountNegative};
    if (std::fabs(*number) > largestMagnitude) return {kAmountTooLarge};
    return {0, static_cast<Amount>(std::llround(*number * 100.0))};
}

} // namespace tjr
