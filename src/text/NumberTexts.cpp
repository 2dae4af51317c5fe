/*
 * Turns a double into text by taking its sign apart from its digits. Both public functions pass
 * the value to Magnitude, which lays out the rounded decimal form, and put the sign or blank in
 * front of the result.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "text/DecimalForm.h"
#include "text/NumberText.h"

namespace orivane {
namespace {

// The digits of the value without a sign; `zeroBeforePoint` decides between "0.35" and ".35".
std::string Magnitude(double value, bool zeroBeforePoint) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return "Inf";
    const DecimalForm form = ToDecimalForm(value, 15);
    if (form.digits.empty()) return "0";
    std::string digits = form.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int e = form.exponent;

    // The form is chosen by the rounded value, so 999999999999999.9 is "1E+15".
    if (e < -4 || e >= 15) {
        std::string text(1, digits[0]);
        if (digits.size() > 1) text += "." + digits.substr(1);
        text += e < 0 ? "E-" : "E+";
        const std::string power = std::to_string(std::abs(e));
        if (power.size() < 2) text += '0';
        return text + power;
    }
    if (e >= 0) {
        // 1200 leaves the digits "12" with e = 3, so four whole digits are needed and the resize
        // restores the two stripped zeros.
        const auto wholeCount = static_cast<std::size_t>(e) + 1;
        std::string text = digits.substr(0, wholeCount);
        text.resize(wholeCount, '0');
        if (digits.size() > wholeCount) text += "." + digits.substr(wholeCount);
        return text;
    }
    // For 0.00035, e is -4, so three zeros go between the point and "35".
    return std::string(zeroBeforePoint ? "0." : ".") +
           std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
}

// False for NaN and for -0.0, so neither gets a "-".
bool IsNegative(double value) {
    return value < 0;
}

}  // namespace

std::string PaddedNumberText(double value) {
    return (IsNegative(value) ? "-" : " ") + Magnitude(value, false);
}

std::string PlainNumberText(double value) {
    return (IsNegative(value) ? "-" : "") + Magnitude(value, true);
}

}  // namespace orivane
