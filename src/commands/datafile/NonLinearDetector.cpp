/*
 * Takes the detector correction from the boxes of the data window and guards its use at both ends
 * of a read. The entries are checked before a file is read, and the effect on the intensities is
 * put to the user afterwards. The boxes are read anew at each call, so nothing is remembered
 * between them.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "commands/datafile/DataFileReader.h"
#include "commands/modes/Modes.h"
#include "session/Session.h"
#include "text/NewLine.h"

namespace orivane {

DetectorCorrection CurrentDetectorCorrection(Session& s) {
    const DataFaceWindow& d = s.DataFace();
    return ParseDetectorCorrection(d.NonLinParA.Text(), d.AExp.Text(), d.NonLinParB.Text(),
                                   d.BExp.Text());
}

bool DetectorCorrectionRefused(Session& s) {
    const std::string why = DetectorEntriesRefusal(s);
    if (why.empty()) return false;
    s.Refuse(QuestionId::InvalidNonlinearity,
             "  " + why + NewLine + "  Correct it and read the file again",
             "Invalid Detector Nonlinearity");
    return true;
}

namespace {
// Two significant digits: 4376 is "4400", 1.734 "1.7", 0.4 "0.4".
std::string TwoDigits(double f) {
    // Needs f above 0 for the logarithm. For 4376 digits is 3 and unit 100, so 44 units give 4400
    // without decimals; for 1.734 they are 0 and 0.1, giving 1.7 with one.
    const int digits = static_cast<int>(std::floor(std::log10(f)));
    const double unit = std::pow(10.0, digits - 1);
    const double rounded = std::round(f / unit) * unit;
    const int decimals = std::max(0, 1 - digits);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
    return text;
}
}  // namespace

bool LargeCorrectionAccepted(Session& s, std::span<const double> read) {
    const double f = LargestCorrectionFactor(CurrentDetectorCorrection(s), read);
    // The limit holds as a ratio both ways: at 1.5, factors from about 0.67 to 1.5 pass unasked,
    // while 0.5 or 2 brings the question.
    if (f <= LargeCorrectionFactor && f >= 1 / LargeCorrectionFactor) return true;
    const bool goOn =
        s.Message(QuestionId::LargeDetectorCorrection,
                  "The detector correction multiplies the largest intensity by " + TwoDigits(f) +
                      ": check the detector boxes; the instrument may correct its counts already",
                  "Detector correction", MsgButtons::OKCancel,
                  MsgIcon::Exclamation) != MsgResult::Cancel;
    if (!goOn) s.Cancelled(QuestionId::LargeDetectorCorrection);
    return goOn;
}

}  // namespace orivane
