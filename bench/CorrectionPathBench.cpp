// The whole headless path of a texture analysis on the largest files the program accepts: read
// the peak, accept its background with a right click, read the omega scan and correct it through
// to the overlap curves. Beside it, reading the same two files alone, for comparison. Both run
// over several sizes so that the cost can be seen to grow linearly with the number of points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "commands/datafile/DataFileReader.h"
#include "commands/startup/Program.h"
#include "script/ScriptedServices.h"
#include "session/Gestures.h"

namespace {

namespace fs = std::filesystem;

// A scratch home with the two generated files of n points each: a Bragg peak over 40.68 to
// 42.68 degrees two theta and an omega scan over -15 to 15 degrees taken at its maximum.
class PathFiles {
  public:
    explicit PathFiles(int n) {
        std::string pattern = (fs::temp_directory_path() / "orivane-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
        peak_ = dir_ + "/peak.xyp";
        scan_ = dir_ + "/scan.xyp";
        const std::string header = " 2theta = 41.68\r\n I = 0.5\r\n R = 0.2\r\n";
        std::ofstream peak(peak_, std::ios::binary);
        peak.precision(10);
        peak << "Generated Bragg peak for the correction benchmark\r\n" << header;
        for (int i = 0; i < n; ++i) {
            const double x = 40.68 + 2.0 * i / (n - 1);
            const double g = std::exp(-4 * std::log(2.0) * std::pow((x - 41.68) / 0.07, 2));
            peak << x << ' ' << 60 + 12000 * g + (i % 7) << "\r\n";
        }
        std::ofstream scan(scan_, std::ios::binary);
        scan.precision(10);
        scan << "Generated omega scan for the correction benchmark\r\n" << header;
        for (int i = 0; i < n; ++i) {
            const double w = -15.0 + 30.0 * i / (n - 1);
            const double t = std::exp(-4 * std::log(2.0) * std::pow(w / 2.5, 2));
            scan << w << ' ' << 60 + 9000 * t + 2500 * std::cos(w / 20) + (i % 5) << "\r\n";
        }
    }
    ~PathFiles() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const std::string& Dir() const { return dir_; }
    const std::string& Peak() const { return peak_; }
    const std::string& Scan() const { return scan_; }

  private:
    std::string dir_, peak_, scan_;
};

// A started session (first use answered) whose home is the scratch directory.
struct StartedSession {
    orivane::ScriptedServices services;
    orivane::Session s{services};
    explicit StartedSession(const std::string& home) {
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        fs::remove_all(home + "/config");
        orivane::WireEvents(s);
        services.QueueInput(home + "/config/orivane");
        services.QueueButton(orivane::MsgResult::OK);
        orivane::Startup(s);
        s.DataFace().focus.clear();
    }
};

void BM_CorrectionPath(benchmark::State& state) {
    namespace g = orivane::gestures;
    const int n = static_cast<int>(state.range(0));
    const PathFiles files(n);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<StartedSession>(files.Dir());
        orivane::Session& s = session->s;
        auto& d = s.DataFace();
        state.ResumeTiming();

        session->services.QueueFile(files.Peak());
        g::Click(s, d, d.PeakBrowse);
        g::WindowMouseDown(s, s.windows.PeakPlot, orivane::RightButton, orivane::NoShift, 41.5,
                           100);
        session->services.QueueFile(files.Scan());
        g::Click(s, d, d.RockBrowse);
        g::Type(s, d, d.SmoothNumBox, "5");
        session->services.QueueInput("0");
        g::Click(s, d, d.CorrectRockingCurve);

        state.PauseTiming();
        if (s.state.Overlap.Count <= 0 || !s.windows.OvlPlot.visible) {
            state.SkipWithError("the path did not reach the overlap curves");
        }
        benchmark::DoNotOptimize(s.state.Fwhm);
        session.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CorrectionPath)
    ->Arg(4096)
    ->Arg(8192)
    ->Arg(16384)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The two files read alone, through the same reader, by the same kind of session.
void BM_ReadPathFiles(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const PathFiles files(n);
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<StartedSession>(files.Dir());
        state.ResumeTiming();
        benchmark::DoNotOptimize(orivane::GetScanData(session->s, files.Peak(), true));
        benchmark::DoNotOptimize(orivane::GetScanData(session->s, files.Scan(), true));
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ReadPathFiles)
    ->Arg(4096)
    ->Arg(8192)
    ->Arg(16384)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
