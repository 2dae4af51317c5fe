#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "text/DecimalForm.h"
#include "text/FixedDigits.h"
#include "text/NumberText.h"

namespace orivane {
namespace {

bool IsDigitPlace(char c) {
    return c == '0' || c == '#';
}

// What a pattern section asks for. Only the first "." is the decimal point; characters after
// it that are not digit places (a second ".", a ",", units) are copied as they stand.
struct SectionLayout {
    std::size_t point = std::string_view::npos;
    std::size_t wholeEnd = 0;  // end of the whole part: the point, or the section's end
    long wholePlaces = 0;
    long wholeZeros = 0;  // the least number of whole digits shown
    bool grouping = false;
    long fracPlaces = 0;
    long fracZeros = 0;  // the least number of decimals shown: up to the last "0" place

    bool HasDigitPlaces() const { return wholePlaces + fracPlaces > 0; }
};

SectionLayout Analyse(std::string_view section) {
    SectionLayout layout;
    layout.point = section.find('.');
    layout.wholeEnd = layout.point == std::string_view::npos ? section.size() : layout.point;
    for (std::size_t i = 0; i < layout.wholeEnd; ++i) {
        const char c = section[i];
        if (IsDigitPlace(c)) ++layout.wholePlaces;
        if (c == '0') ++layout.wholeZeros;
        if (c == ',') layout.grouping = true;
    }
    if (layout.point != std::string_view::npos) {
        for (std::size_t i = layout.point + 1; i < section.size(); ++i) {
            if (!IsDigitPlace(section[i])) continue;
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

std::string FormatBySignificantDigits(double value, std::string_view pattern, int significantDigits,
                                      bool quick) {
    // Sections beyond the second are not part of this pattern language and are ignored.
    const std::size_t split = pattern.find(';');
    std::string_view section = pattern.substr(0, split);
    bool sign = value < 0;
    if (sign && split != std::string_view::npos) {
        std::string_view second = pattern.substr(split + 1);
        second = second.substr(0, second.find(';'));
        // An empty negative section leaves negative values to the first, with their sign.
        if (!second.empty()) {
            section = second;
            sign = false;
        }
    }

    const SectionLayout layout = Analyse(section);
    // A section without digit places is a fixed text; it stands for the value without a sign.
    if (!layout.HasDigitPlaces()) return std::string(section);

    std::string out = sign ? "-" : "";

    PlacedDigits digits;
    if (std::isnan(value)) {
        digits.whole = "NaN";
        digits.printPoint = false;
    } else if (std::isinf(value)) {
        digits.whole = "Inf";
        digits.printPoint = false;
    } else {
        digits = DigitsOf(std::fabs(value), significantDigits, layout, quick);
        if (static_cast<long>(digits.whole.size()) < layout.wholeZeros) {
            digits.whole.insert(
                0, static_cast<std::size_t>(layout.wholeZeros) - digits.whole.size(), '0');
        }
    }
    SectionWriter(section, layout, digits).Write(out);
    return out;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    return FormatBySignificantDigits(value, pattern, 15, true);
}

std::string FormatSingle(float value, std::string_view pattern) {
    return FormatBySignificantDigits(static_cast<double>(value), pattern, 7, true);
}

std::string FormatNumberByDecimalForm(double value, std::string_view pattern) {
    return FormatBySignificantDigits(value, pattern, 15, false);
}

std::string FormatSingleByDecimalForm(float value, std::string_view pattern) {
    return FormatBySignificantDigits(static_cast<double>(value), pattern, 7, false);
}

}  // namespace orivane
