#pragma once

#include "analysis/peak/BackgroundLine.h"
#include "numerics/CurveArray.h"
#include "session/AnalysisState.h"

namespace orivane {

// The background line of the state (BgdIntercept, BgdGradient).
inline BackgroundLine StateBackground(const AnalysisState& st) {
    return {st.BgdGradient, st.BgdIntercept};
}

// Subtracts the background line of the state from every point of RawInt, taking each point's two
// theta from Ang.
void BgdSub(const AnalysisState& st, CurveArray& RawInt, const CurveArray& Ang);

}  // namespace orivane
