#include "commands/datafile/DataFileReader.h"
#include "session/Session.h"

namespace orivane {

DetectorCorrection CurrentDetectorCorrection(Session& s) {
    const DataFaceWindow& d = s.DataFace();
    return ParseDetectorCorrection(d.NonLinParA.Text(), d.AExp.Text(), d.NonLinParB.Text(),
                                   d.BExp.Text());
}

}  // namespace orivane
