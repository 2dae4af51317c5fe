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

}  // namespace orivane
