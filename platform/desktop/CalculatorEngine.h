// The Calculator's arithmetic, as on a small pocket calculator: each operation is carried out when the
// next one is chosen (2 + 3 × 4 = gives 20), = repeats the last operation, C clears everything and CE the
// number being entered. Numbers show with up to 12 significant digits; entries take at most 12 digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat::desktop {

enum class CalcOperation {
    Add,
    Subtract,
    Multiply,
    Divide
};

class CalculatorEngine {
public:
    static constexpr const char* ErrorText = "Error";

    void digit(int d); // 0..9
    void point();
    void operation(CalcOperation op);
    void equals();
    void clear();      // C
    void clearEntry(); // CE
    void negate();     // ±
    void backspace();
    // A number entered whole, as a paste gives it: digits with at most one "." or "," as the decimal point
    // and an optional leading minus, at most 12 digits. Anything else is refused (false) and changes
    // nothing.
    bool enter(std::string_view number);

    // What the display shows: the number as typed while one is entered, else the value.
    const std::string& display() const { return display_; }

private:
    double displayedValue() const;
    void showValue(double v);
    bool apply(CalcOperation op, double left, double right); // false after an error
    void startEntry();

    std::string display_ = "0";
    bool entering_ = false; // the display holds a number being typed
    bool error_ = false;
    double accumulator_ = 0;
    std::optional<CalcOperation> pending_;
    // What = repeats: the last operation and its right-hand number.
    std::optional<CalcOperation> lastOperation_;
    double lastOperand_ = 0;
};

} // namespace plat::desktop
