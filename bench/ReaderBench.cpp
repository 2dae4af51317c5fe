// Reading data files of up to the largest size the program accepts (32767 lines) with the
// text-format reader and correcting its intensities for the detector, as the program does after
// reading.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "readers/DetectorCorrection.h"
#include "readers/ScanFormats.h"
#include "readers/ScanHeader.h"

namespace {

std::string WriteLargeScan(int n) {
    const auto path = std::filesystem::temp_directory_path() / "orivane-bench-scan.xyp";
    std::ofstream out(path, std::ios::binary);
    out << "Large omega scan for the reader benchmark\r\n 2theta = 41.68\r\n";
    for (int i = 0; i < n; ++i) out << -15 + i * 0.001 << ' ' << 1000 + i % 97 << "\r\n";
    return path.string();
}

void BM_ReadScan(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string path = WriteLargeScan(n);
    const orivane::ScanHeader templateHeader = orivane::MakeTemplateHeader();
    const orivane::DetectorCorrection correction =
        orivane::ParseDetectorCorrection("4", "-7", "2.3", "-12");
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        orivane::ScanRead read = orivane::ReadScan(in, templateHeader);
        for (double& y : read.scan.y) y = orivane::ApplyDetectorCorrection(correction, y);
        benchmark::DoNotOptimize(read.scan.y.data());
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ReadScan)->Arg(4096)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
