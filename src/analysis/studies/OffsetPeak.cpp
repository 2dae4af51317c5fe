/*
 * Reads a typed theta offset, checks it against the divergence and Bragg angle, and predicts the
 * peak at that tilt. CheckOffset parses through OffsetNumber but hands back only a fault, not the
 * value. CalcOffsetPeak takes the offset as a number and repeats none of these checks, so its
 * division relies on a nonzero divergence. No state is kept between calls.
 */
#include "analysis/studies/OffsetPeak.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "numerics/Angles.h"
#include "text/NumberText.h"

namespace orivane {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigitChar(char c) {
    // isdigit is undefined for negative values other than EOF, which a plain char may hold.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Digits from `at` on; how many.
std::size_t Digits(const std::string& t, std::size_t& at) {
    const std::size_t from = at;
    while (at < t.size() && IsDigitChar(t[at])) ++at;
    return at - from;
}

}  // namespace

std::optional<double> OffsetNumber(std::string_view text) {
    std::string t;
    for (char c : text) {
        // Blanks go even from inside the text: "1 0.5" reads as 10.5.
        if (!IsBlank(c)) t += c;
    }
    std::size_t at = 0;
    if (at < t.size() && (t[at] == '+' || t[at] == '-')) ++at;
    std::size_t mantissa = Digits(t, at);
    if (at < t.size() && t[at] == '.') {
        ++at;
        mantissa += Digits(t, at);
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass but "." does not.
    if (mantissa == 0) return std::nullopt;
    if (at < t.size() && (t[at] == 'E' || t[at] == 'e' || t[at] == 'D' || t[at] == 'd')) {
        ++at;
        if (at < t.size() && (t[at] == '+' || t[at] == '-')) ++at;
        if (Digits(t, at) == 0) return std::nullopt;
    }
    if (at != t.size()) return std::nullopt;
    const double value = LeadingNumber(t);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<StudyFault> CheckOffset(std::string_view offsetText, double braggTheta,
                                      double divergenceRad) {
    // The negated test also refuses NaN.
    if (!(divergenceRad > 0) || !std::isfinite(divergenceRad)) return StudyFault::NoDivergence;
    const std::optional<double> offset = OffsetNumber(offsetText);
    if (!offset) return StudyFault::OffsetNotANumber;
    if (Rad(braggTheta) < std::abs(Rad(*offset))) return StudyFault::OffsetBeyondBraggAngle;
    return std::nullopt;
}

CurveArray CalcOffsetPeak(const CurveArray& rangeTwoTheta, int pointCount, double k,
                          double divergenceRad, double offsetDeg,
                          const OffsetDefocusModel& defocus) {
    const int n = rangeTwoTheta.Upper();
    CurveArray offsetInt(0, std::max(pointCount, n));
    const double offsetR = Rad(offsetDeg);
    for (int i = 1; i <= n; ++i) {
        // The range holds two theta: 40 degrees gives a theta of 20.
        const double thetaR = Rad(rangeTwoTheta(i) / 2);
        offsetInt(i) = k / divergenceRad * defocus(i, thetaR, offsetR);
    }
    return offsetInt;
}

}  // namespace orivane
