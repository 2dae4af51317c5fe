/*
 * Applies the background line held in the analysis state to a curve.
 */
#include "commands/peak/Background.h"

namespace orivane {

void BgdSub(const AnalysisState& st, CurveArray& RawInt, const CurveArray& Ang) {
    SubtractBackground(StateBackground(st), RawInt, Ang);
}

}  // namespace orivane
