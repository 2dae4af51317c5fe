#include <cmath>
#include <string_view>

#include "session/Session.h"
#include "commands/datafile/DataFileReader.h"
#include "text/NumberText.h"

namespace orivane {

namespace {
bool IsIgnored(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// Whether the text begins with a number as the leading number of a text is read: blanks, tabs and
// line feeds skipped, an optional sign, then a digit or a point followed by a digit.
bool BeginsWithNumber(std::string_view text) {
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && IsIgnored(text[i])) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
        skip();
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        skip();
    }
    return i < text.size() && IsDigitChar(text[i]);
}

// coefficient x 10^exponent x I^power, or nothing when a box holds no number; a guess of 0 or
// 10^0 for an unreadable box would change every intensity.
bool Term(const Control& coefficient, const Control& exponent, double I, int power, double& term) {
    if (!BeginsWithNumber(coefficient.Text()) || !BeginsWithNumber(exponent.Text())) return false;
    term = LeadingNumber(coefficient.Text()) * std::pow(10.0, LeadingNumber(exponent.Text())) *
           std::pow(I, power);
    return std::isfinite(term);
}
}  // namespace

double NonLinearDetector(Session& s, double I) {
    DataFaceWindow& d = s.DataFace();
    double corrected = I;
    double term = 0;
    // A term that cannot be computed or added within the range of doubles is left out: an
    // infinite or undefined intensity would spoil every sum made from the curve afterwards.
    if (Term(d.NonLinParA, d.AExp, I, 2, term) && std::isfinite(corrected + term))
        corrected += term;
    if (Term(d.NonLinParB, d.BExp, I, 3, term) && std::isfinite(corrected + term))
        corrected += term;
    return corrected;
}

}  // namespace orivane
