// Reading the largest data file the program accepts (32767 lines) through the whole reader,
// with its report in the output window.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "commands/startup/Program.h"
#include "session/ScriptedServices.h"
#include "commands/datafile/DataFileReader.h"
#include "readers/ScanHeader.h"

namespace {

std::string WriteLargeScan() {
    const auto path = std::filesystem::temp_directory_path() / "orivane-bench-scan.xyp";
    std::ofstream out(path, std::ios::binary);
    out << "Large omega scan for the reader benchmark\r\n 2theta = 41.68\r\n";
    for (int i = 0; i < 32767; ++i) out << -15 + i * 0.001 << ' ' << 1000 + i % 97 << "\r\n";
    return path.string();
}

void BM_GetScanData(benchmark::State& state) {
    const std::string path = WriteLargeScan();
    for (auto _ : state) {
        orivane::ScriptedServices services;
        orivane::Session s(services);
        orivane::WireEvents(s);
        s.state.TemplateHeader = orivane::MakeTemplateHeader();
        s.DataFace().NonLinParA.SetText("4");
        s.DataFace().AExp.SetText("-7");
        int n = 0;
        int indMax = 0;
        double maxInt = 0;
        benchmark::DoNotOptimize(orivane::GetScanData(s, n, path, true, maxInt, indMax));
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * 32767);
}
BENCHMARK(BM_GetScanData)->Unit(benchmark::kMillisecond);

}  // namespace
