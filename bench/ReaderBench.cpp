// Reading the largest data file the program accepts (32767 lines) with the text-format reader
// and correcting its intensities for the detector, as the program does after reading.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "readers/DetectorCorrection.h"
#include "readers/ScanFormats.h"
#include "readers/ScanHeader.h"

namespace {

std::string WriteLargeScan() {
    const auto path = std::filesystem::temp_directory_path() / "orivane-bench-scan.xyp";
    std::ofstream out(path, std::ios::binary);
    out << "Large omega scan for the reader benchmark\r\n 2theta = 41.68\r\n";
    for (int i = 0; i < 32767; ++i) out << -15 + i * 0.001 << ' ' << 1000 + i % 97 << "\r\n";
    return path.string();
}

void BM_ReadScan(benchmark::State& state) {
    const std::string path = WriteLargeScan();
    const orivane::ScanHeader templateHeader = orivane::MakeTemplateHeader();
    const orivane::DetectorCorrection correction =
        orivane::ParseDetectorCorrection("4", "-7", "2.3", "-12");
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        orivane::ScanRead read = orivane::ReadScan(in, templateHeader);
        for (double& y : read.scan.y) y = orivane::ApplyDetectorCorrection(correction, y);
        benchmark::DoNotOptimize(read.scan.y.data());
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * 32767);
}
BENCHMARK(BM_ReadScan)->Unit(benchmark::kMillisecond);

}  // namespace
