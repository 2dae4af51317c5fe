#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orivane {

// What one section of a number pattern asks for (see FormatNumber). Only the first "." is the
// decimal point; characters after it that are not digit places (a second ".", a ",", units) are
// copied as they stand.
struct SectionLayout {
    std::size_t begin = 0;  // the section within its pattern
    std::size_t size = 0;
    std::size_t point = std::string_view::npos;  // from the section's start
    std::size_t wholeEnd = 0;  // end of the whole part: the point, or the section's end
    long wholePlaces = 0;
    long wholeZeros = 0;  // the least number of whole digits shown
    bool grouping = false;
    long fracPlaces = 0;
    long fracZeros = 0;  // the least number of decimals shown: up to the last "0" place
    // Digit places and at most the point, nothing else: the text is the digits themselves.
    bool plain = false;

    bool HasDigitPlaces() const { return wholePlaces + fracPlaces > 0; }
};

// Both sections of a pattern; the second stands for negative values when it is not empty.
struct PatternLayout {
    SectionLayout positive;
    SectionLayout negative;
    bool hasNegative = false;
    bool lineBreak = false;  // the pattern holds a CR or LF
};

PatternLayout ReadPatternLayout(std::string_view pattern);

// The text FormatNumber gives (FormatSingle with 7 significant digits), appended to `out`; `quick`
// lets most values take the integer route instead of the decimal form.
void AppendByPattern(double value, std::string_view pattern, const PatternLayout& layout,
                     int significantDigits, bool quick, std::string& out);

// A number pattern read once, for a place that formats many numbers by it: the same texts as
// FormatNumber (or FormatSingle, with 7 significant digits), appended where they go.
class NumberPattern {
  public:
    explicit NumberPattern(std::string_view pattern, int significantDigits = 15);
    void Append(double value, std::string& out) const {
        AppendByPattern(value, pattern_, layout_, significantDigits_, true, out);
    }
    std::string Text(double value) const;
    // Whether a text it gives can hold a CR or LF (only where the pattern itself does).
    bool BreaksLine() const { return layout_.lineBreak; }

  private:
    std::string pattern_;
    PatternLayout layout_;
    int significantDigits_;
};

}  // namespace orivane
