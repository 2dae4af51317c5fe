#pragma once

#include <functional>

namespace orivane {

// Runs work(first, last) over consecutive parts of first..last (inclusive) on the processor's
// cores, one part each, and returns when all are done. The parts never overlap, so work that
// writes only its own indices needs no locking. Short ranges run on the calling thread alone.
void ParallelRange(int first, int last, const std::function<void(int, int)>& work);

}  // namespace orivane
