/*
 * Turns a stretch of the measured peak angles into RangeTwoTheta, adding to each a shift
 * proportional to displacement over radius and to the cosine of half the angle.
 */
#include "commands/peak/AdjustTwoTheta.h"

#include <algorithm>

#include "commands/modes/Modes.h"
#include "numerics/Angles.h"
#include "session/BoxNumber.h"
#include "text/NewLine.h"

namespace orivane {

void AdjustTwoTheta(Session& s, int N, int IB) {
    const double R = BoxNumber(s.DataFace().DiffRadBox);
    const double shift = s.state.Geometry.Displacement;
    const CurveArray& measured = s.state.PeakTwoTheta;
    auto& range = s.state.RangeTwoTheta;
    // A range kept from an earlier, longer peak must not reach past the scan now held.
    N = std::min(N, measured.Upper() - IB + 1);
    if (IB < measured.Lower()) N = 0;
    // The array only grows here; after a shorter call the elements beyond N keep their earlier
    // values.
    if (range.Upper() < N) range.RedimPreserve(N);
    const bool noRadius = R == 0 && shift != 0;
    for (int i = 1; i <= N; ++i) {
        const double t = measured(i + IB - 1);
        // R times 1000 brings the radius to micrometres: with R 200, shift 100 and t 60 the angle
        // grows by about 0.05 degrees.
        range(i) = noRadius ? t : t + 2 * shift * DegreesPerRadian / (R * 1000) * CosD(t / 2);
    }
    if (noRadius) {
        s.Message(QuestionId::InvalidRadius,
                  std::string("Diffractometer radius is 0 or not a number:") + NewLine +
                      "two theta is not corrected for the specimen displacement",
                  "Invalid diffractometer radius", MsgButtons::OK);
    }
}

}  // namespace orivane
