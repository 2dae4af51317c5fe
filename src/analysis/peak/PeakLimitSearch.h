#pragma once

#include "numerics/CurveArray.h"

namespace orivane {

// Where the background-subtracted peak `y` rises out of the background: a window of up to 11
// points walks from the range end Beg towards the peak index Fin until its mean exceeds MaxBgd.
// `limit` is the last index before that rise (Fin when it never rises, Beg when the first window
// already does), `meanSD` the mean standard deviation of the windows walked (that of the first
// window when it already rises). Both are 0 when there is no room for a window beyond Fin or Beg
// is Fin.
struct PeakRise {
    int limit = 0;
    double meanSD = 0;
};
PeakRise PeakLimit(const CurveArray& y, int Beg, int Fin, double MaxBgd);

}  // namespace orivane
