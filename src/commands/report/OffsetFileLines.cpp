#include "commands/report/OffsetFileLines.h"

#include <string_view>

#include "text/NumberText.h"

namespace orivane {

namespace {

// A column of the file: the number by its pattern, a negative number's sign moved from before
// the pattern's leading blanks to its digits, so that the blanks still part the columns.
std::string Column(double value, std::string_view pattern) {
    std::string text = FormatNumber(value, pattern);
    if (text.size() > 1 && text[0] == '-' && text[1] == ' ') {
        const std::size_t digits = text.find_first_not_of(' ', 1);
        if (digits != std::string::npos) {
            text.erase(0, 1);
            text.insert(digits - 1, 1, '-');
        }
    }
    return text;
}

}  // namespace

std::vector<std::string> OffsetFileLines(const CurveArray& rangeTwoTheta,
                                         const CurveArray& offsetInt, const CurveArray& compInt) {
    std::vector<std::string> lines;
    for (int i = rangeTwoTheta.Lower(); i <= rangeTwoTheta.Upper(); ++i) {
        const double predicted = offsetInt.Contains(i) ? offsetInt(i) : 0.0;
        const double compared = compInt.Contains(i) ? compInt(i) : 0.0;
        lines.push_back(Column(rangeTwoTheta(i), "  0.00") + Column(predicted, "   0.00") +
                        Column(compared, "    0.00"));
    }
    return lines;
}

}  // namespace orivane
