// The benchmarks' entry point: Google Benchmark's own, run on the heap the programs set up at
// their start (session/ProcessHeap.h), so that a piece is measured as it runs inside them rather
// than paying for fresh pages on every iteration.
#include <benchmark/benchmark.h>

#include "session/ProcessHeap.h"

int main(int argc, char** argv) {
    orivane::PrepareProcessHeap();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
