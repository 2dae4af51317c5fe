#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/DecimalForm.h"
#include "text/FixedDigits.h"
#include "text/NumberPattern.h"
#include "text/NumberText.h"

namespace orivane {
namespace {

bool IsDigitPlace(char c) {
    return c == '0' || c == '#';
}

SectionLayout Analyse(std::string_view pattern, std::size_t begin, std::size_t size) {
    const std::string_view section = pattern.substr(begin, size);
    SectionLayout layout;
    layout.begin = begin;
    layout.size = section.size();
    layout.point = section.find('.');
    layout.wholeEnd = layout.point == std::string_view::npos ? section.size() : layout.point;
    layout.plain = true;
    for (std::size_t i = 0; i < layout.wholeEnd; ++i) {
        const char c = section[i];
        if (IsDigitPlace(c)) ++layout.wholePlaces;
        if (c == '0') ++layout.wholeZeros;
        if (c == ',') layout.grouping = true;
        if (!IsDigitPlace(c)) layout.plain = false;
    }
    if (layout.point != std::string_view::npos) {
        for (std::size_t i = layout.point + 1; i < section.size(); ++i) {
            if (!IsDigitPlace(section[i])) {
                layout.plain = false;
                continue;
            }
            ++layout.fracPlaces;
            if (section[i] == '0') layout.fracZeros = layout.fracPlaces;
        }
    }
    return layout;
}

// The digits to place: the whole part without leading zeros (empty for a whole part of 0) and
// exactly fracPlaces decimals.
struct PlacedDigits {
    std::string whole;
    std::string frac;
    bool grouping = false;
    bool printPoint = true;
};

PlacedDigits DigitsOf(double magnitude, int significantDigits, const SectionLayout& layout,
                      bool quick) {
    PlacedDigits placed;
    placed.grouping = layout.grouping;
    if (quick &&
        FixedDigits(magnitude, significantDigits, layout.fracPlaces, placed.whole, placed.frac)) {
        return placed;
    }
    DecimalForm form = ToDecimalForm(magnitude, significantDigits);
    RoundToPlaces(form, layout.fracPlaces);
    const long size = static_cast<long>(form.digits.size());
    if (size > 0 && form.exponent >= 0) {
        placed.whole = form.digits.substr(0, static_cast<std::size_t>(form.exponent) + 1);
        placed.whole.resize(static_cast<std::size_t>(form.exponent) + 1, '0');
    }
    placed.frac.reserve(static_cast<std::size_t>(layout.fracPlaces));
    for (long place = 1; place <= layout.fracPlaces; ++place) {
        const long index = form.exponent + place;
        placed.frac += (size > 0 && index >= 0 && index < size)
                           ? form.digits[static_cast<std::size_t>(index)]
                           : '0';
    }
    return placed;
}

class SectionWriter {
  public:
    SectionWriter(std::string_view section, const SectionLayout& layout, const PlacedDigits& digits)
        : section_(section), layout_(layout), digits_(digits) {}

    void Write(std::string& out) {
        const std::string& whole = digits_.whole;
        const long count = static_cast<long>(whole.size());
        long place = 0;
        for (std::size_t i = 0; i < layout_.wholeEnd; ++i) {
            const char c = section_[i];
            if (IsDigitPlace(c)) {
                // Digits fill the places from the point leftwards; those that find no place
                // stand together at the leftmost one, and places left over print nothing.
                const long first = count - (layout_.wholePlaces - place);
                const long from = place == 0 ? 0 : first;
                for (long d = std::max(from, 0L); d <= first; ++d) WholeDigit(out, d);
                ++place;
            } else if (c != ',') {
                out += c;
            }
        }
        if (layout_.wholePlaces == 0) {
            for (long d = 0; d < count; ++d) WholeDigit(out, d);
        }
        if (layout_.point == std::string_view::npos) return;
        if (digits_.printPoint) out += '.';

        // "0" places always show their digit, "#" places only up to the last non-zero one.
        long shown = std::min(layout_.fracZeros, static_cast<long>(digits_.frac.size()));
        for (long p = static_cast<long>(digits_.frac.size()); p > shown; --p) {
            if (digits_.frac[static_cast<std::size_t>(p) - 1] != '0') shown = p;
        }
        long fracPlace = 0;
        for (std::size_t i = layout_.point + 1; i < section_.size(); ++i) {
            const char c = section_[i];
            if (!IsDigitPlace(c)) {
                out += c;
                continue;
            }
            ++fracPlace;
            if (fracPlace <= shown) out += digits_.frac[static_cast<std::size_t>(fracPlace) - 1];
        }
    }

  private:
    void WholeDigit(std::string& out, long index) const {
        const long count = static_cast<long>(digits_.whole.size());
        out += digits_.whole[static_cast<std::size_t>(index)];
        const long after = count - 1 - index;
        if (digits_.grouping && after > 0 && after % 3 == 0) out += ',';
    }

    std::string_view section_;
    const SectionLayout& layout_;
    const PlacedDigits& digits_;
};

// A plain section's text straight from the rounded value, Q / 10^fracPlaces: the sign, the whole
// digits (at least as many as the "0" places) and the decimals up to the last "0" place or the
// last non-zero digit. Built in place and added at once.
void AppendPlain(bool sign, std::uint64_t Q, const SectionLayout& layout, std::string& out) {
    const long places = layout.fracPlaces;
    // Q's digits behind enough zeros that the decimals and the "0" places are all there (up to
    // 20 digits, 9 decimals, 24 "0" places, the sign).
    char digits[64];
    char* const end = digits + sizeof digits;
    char* begin = end;
    do {
        *--begin = static_cast<char>('0' + Q % 10);
        Q /= 10;
    } while (Q != 0);
    char* const point = end - places;
    const long zeros = std::max<long>(places + 1, places + layout.wholeZeros);
    while (end - begin < zeros) *--begin = '0';
    // The whole part without leading zeros (none for 0), then padded to the "0" places.
    char* wholeBegin = begin;
    while (wholeBegin < point && *wholeBegin == '0') ++wholeBegin;
    if (point - wholeBegin < layout.wholeZeros) wholeBegin = point - layout.wholeZeros;
    if (sign) *--wholeBegin = '-';
    long shown = places;
    while (shown > layout.fracZeros && point[shown - 1] == '0') --shown;
    if (layout.point == std::string_view::npos) {
        out.append(wholeBegin, point);
        return;
    }
    // The whole part moves left by one for the point, so that the text is added in one piece.
    std::copy(wholeBegin, point, wholeBegin - 1);
    point[-1] = '.';
    out.append(wholeBegin - 1, point + shown);
}

}  // namespace

PatternLayout ReadPatternLayout(std::string_view pattern) {
    // Sections beyond the second are not part of this pattern language and are ignored.
    PatternLayout layout;
    const std::size_t split = pattern.find(';');
    layout.positive = Analyse(pattern, 0, std::min(split, pattern.size()));
    if (split != std::string_view::npos) {
        const std::size_t begin = split + 1;
        const std::size_t size = pattern.substr(begin).find(';');
        layout.negative = Analyse(pattern, begin, std::min(size, pattern.size() - begin));
        // An empty negative section leaves negative values to the first, with their sign.
        layout.hasNegative = layout.negative.size > 0;
    }
    layout.lineBreak = pattern.find_first_of("\r\n") != std::string_view::npos;
    return layout;
}

void AppendByPattern(double value, std::string_view pattern, const PatternLayout& layout,
                     int significantDigits, bool quick, std::string& out) {
    const SectionLayout* chosen = &layout.positive;
    bool sign = value < 0;
    if (sign && layout.hasNegative) {
        chosen = &layout.negative;
        sign = false;
    }
    const SectionLayout& s = *chosen;
    const std::string_view section = pattern.substr(s.begin, s.size);
    // A section without digit places is a fixed text; it stands for the value without a sign.
    if (!s.HasDigitPlaces()) {
        out.append(section);
        return;
    }
    const bool finite = std::isfinite(value);
    // (A pattern of very many "0" places takes the long way.)
    if (quick && s.plain && finite && s.wholeZeros <= 24) {
        std::uint64_t Q = 0;
        if (FixedScaled(std::fabs(value), significantDigits, s.fracPlaces, Q)) {
            AppendPlain(sign, Q, s, out);
            return;
        }
    }
    if (sign) out += '-';

    PlacedDigits digits;
    if (std::isnan(value)) {
        digits.whole = "NaN";
        digits.printPoint = false;
    } else if (!finite) {
        digits.whole = "Inf";
        digits.printPoint = false;
    } else {
        digits = DigitsOf(std::fabs(value), significantDigits, s, quick);
        if (static_cast<long>(digits.whole.size()) < s.wholeZeros) {
            digits.whole.insert(0, static_cast<std::size_t>(s.wholeZeros) - digits.whole.size(),
                                '0');
        }
    }
    SectionWriter(section, s, digits).Write(out);
}

NumberPattern::NumberPattern(std::string_view pattern, int significantDigits)
    : pattern_(pattern),
      layout_(ReadPatternLayout(pattern)),
      significantDigits_(significantDigits) {}

std::string NumberPattern::Text(double value) const {
    std::string out;
    Append(value, out);
    return out;
}

namespace {
std::string Formatted(double value, std::string_view pattern, int significantDigits, bool quick) {
    std::string out;
    AppendByPattern(value, pattern, ReadPatternLayout(pattern), significantDigits, quick, out);
    return out;
}
}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    return Formatted(value, pattern, 15, true);
}

std::string FormatSingle(float value, std::string_view pattern) {
    return Formatted(static_cast<double>(value), pattern, 7, true);
}

std::string FormatNumberByDecimalForm(double value, std::string_view pattern) {
    return Formatted(value, pattern, 15, false);
}

std::string FormatSingleByDecimalForm(float value, std::string_view pattern) {
    return Formatted(static_cast<double>(value), pattern, 7, false);
}

}  // namespace orivane
