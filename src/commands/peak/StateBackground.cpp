/*
 * Subtracts the state's background line in place; repeated calls subtract it again.
 */
#include "commands/peak/StateBackground.h"

namespace orivane {

void BgdSub(const AnalysisState& st, CurveArray& RawInt, const CurveArray& Ang) {
    SubtractBackground(StateBackground(st), RawInt, Ang);
}

}  // namespace orivane
