/*
 * Runs the peak limit search on RangeInt, which must already be background-subtracted.
 */
#include "commands/peak/StatePeakLimit.h"

namespace orivane {

int PeakLimit(const AnalysisState& st, int Beg, int Fin, double& SDAv, double MaxBgd) {
    return PeakLimit(st.RangeInt, Beg, Fin, SDAv, MaxBgd);
}

}  // namespace orivane
