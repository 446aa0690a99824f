#include "platform/desktop/CalculatorEngine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace plat::desktop {

namespace {

// Matches the precision in Format, so a full entry keeps its digits when shown as a result.
constexpr int MaxDigits = 12;

// The display of a new entry, as a new string to move in: GCC 12 at -O3 warns falsely (-Wrestrict) when a
// literal is assigned into a string in place.
std::string Zero() {
    return "0";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int DigitCount(const std::string& entry) {
    int n = 0;
    for (char c : entry)
        n += IsDigit(c) ? 1 : 0;
    return n;
}

std::string Format(double v) {
    if (v == 0) v = 0; // no "-0"
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", v);
    return text;
}

// Digits with at most one decimal point and an optional leading minus, at most MaxDigits digits.
bool IsEntry(std::string_view number) {
    if (!number.empty() && number[0] == '-') number.remove_prefix(1);
    int digits = 0, points = 0;
    for (char c : number) {
        if (IsDigit(c)) {
            ++digits;
        } else if (c == '.' || c == ',') {
            ++points;
        } else {
            return false;
        }
    }
    return digits >= 1 && digits <= MaxDigits && points <= 1;
}

} // namespace

// Reads the shown text, so a number taken from the display has only the digits visible there,
// while accumulator_ keeps the full result.
double CalculatorEngine::displayedValue() const {
    return std::strtod(display_.c_str(), nullptr);
}

void CalculatorEngine::showValue(double v) {
    if (!std::isfinite(v)) {
        error_ = true;
        display_ = ErrorText;
        return;
    }
    display_ = Format(v);
}

void CalculatorEngine::startEntry() {
    if (error_) clear();
    if (!entering_) {
        display_ = Zero();
        entering_ = true;
    }
}

void CalculatorEngine::digit(int d) {
    if (d < 0 || d > 9) return;
    startEntry();
    if (DigitCount(display_) >= MaxDigits) return;
    if (display_ == "0") {
        display_ = char('0' + d);
    } else if (display_ == "-0") {
        display_ = std::string("-") + char('0' + d);
    } else {
        display_ += char('0' + d);
    }
}

void CalculatorEngine::point() {
    startEntry();
    if (display_.find('.') == std::string::npos) display_ += '.';
}

bool CalculatorEngine::apply(CalcOperation op, double left, double right) {
    double result = 0;
    switch (op) {
    case CalcOperation::Add:
        result = left + right;
        break;
    case CalcOperation::Subtract:
        result = left - right;
        break;
    case CalcOperation::Multiply:
        result = left * right;
        break;
    case CalcOperation::Divide:
        if (right == 0) {
            error_ = true;
            display_ = ErrorText;
            return false;
        }
        result = left / right;
        break;
    }
    accumulator_ = result;
    showValue(result);
    return !error_;
}

// 2 + 3 * 4 = gives 20: the * first applies the waiting +, which leaves 5 in accumulator_.
void CalculatorEngine::operation(CalcOperation op) {
    if (error_) return;
    if (entering_ || !pending_) {
        double value = displayedValue();
        if (pending_) {
            if (!apply(*pending_, accumulator_, value)) return;
        } else {
            accumulator_ = value;
            // Rewrites the entry in its plain form, so "5." becomes "5".
            showValue(value);
        }
    }
    // Two operations in a row: the second replaces the first.
    pending_ = op;
    entering_ = false;
}

void CalculatorEngine::equals() {
    if (error_) return;
    double value = displayedValue();
    // 5 + 3 = gives 8, and a further = repeats the + 3 and gives 11. Without a second number the
    // shown one counts, so 5 + = gives 10.
    if (pending_) {
        lastOperation_ = pending_;
        lastOperand_ = value;
        pending_.reset();
        apply(*lastOperation_, accumulator_, value);
    } else if (lastOperation_) {
        apply(*lastOperation_, value, lastOperand_);
    }
    entering_ = false;
}

void CalculatorEngine::clear() {
    *this = CalculatorEngine{};
}

// Leaves the waiting operation alone: 8 + 5, CE, 2 = gives 10.
void CalculatorEngine::clearEntry() {
    if (error_) {
        clear();
        return;
    }
    display_ = Zero();
    entering_ = true;
}

void CalculatorEngine::negate() {
    if (error_) return;
    if (entering_) {
        // Works on the text, so an unfinished entry such as "0." stays editable as "-0.".
        display_ = display_[0] == '-' ? display_.substr(1) : "-" + display_;
    } else {
        double v = -displayedValue();
        showValue(v);
        // A result negated becomes the left-hand number of what follows.
        if (!pending_) accumulator_ = v;
    }
}

void CalculatorEngine::backspace() {
    if (error_ || !entering_) return;
    display_.pop_back();
    if (display_.empty() || display_ == "-") display_ = Zero();
}

bool CalculatorEngine::enter(std::string_view number) {
    if (!IsEntry(number)) return false;
    // Keyed in as a new entry, so the number shows as the keys would show it ("007" as "7").
    entering_ = false;
    for (char c : number) {
        if (IsDigit(c)) digit(c - '0');
        if (c == '.' || c == ',') point();
    }
    if (number[0] == '-') negate();
    return true;
}

} // namespace plat::desktop
