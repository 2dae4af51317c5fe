#pragma once

#include "analysis/peak/PeakLimitSearch.h"
#include "session/AnalysisState.h"

namespace orivane {

// PeakLimit on the background-subtracted range RangeInt of the state.
int PeakLimit(const AnalysisState& st, int Beg, int Fin, double& SDAv, double MaxBgd);

}  // namespace orivane
