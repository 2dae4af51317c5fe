#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "script/ScriptRunner.h"
#include "support/TestSession.h"

namespace orivane::testing {

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// One run of the whole main path on the bundled sample data, with the clock fixed, in a scratch
// home: the result files go to `out`, the log to the settings folder.
struct SampleRun {
    std::string out, sandbox, data, transcript;
    int status = -1;

    // A result file written, with the output and sample folders as @OUT@ and @DATA@.
    std::string Shown(const std::string& extension) const {
        const std::string written = ReadAll(out + "/textured rocking curve." + extension);
        return ReplaceAll(ReplaceAll(written, out, "@OUT@"), data, "@DATA@");
    }
    std::string Log() const { return ReadAll(sandbox + "/config/orivane/Orivane.Log"); }
};

// "Auto" through to Store Results; with the uncertainty asked for (a counting time, the box
// ticked) and the March-Dollase fit of the overlap curve when `uncertainty` is set.
inline SampleRun RunSample(const ScratchHome& home, bool uncertainty) {
    SampleRun r;
    r.data = std::string(ORIVANE_SOURCE_DIR) + "/data";
    setenv("ORIVANE_INSTALL_DIR", (r.data + "/").c_str(), 1);
    r.sandbox = home.Dir().Path();
    r.out = r.sandbox + "/out";
    std::filesystem::create_directories(r.out);
    std::string script = "answer " + r.sandbox + "/config/orivane\npress OK\nstart\n" +
                         "clock 2026-12-15 10:30:00\ntype OutputDirBox " + r.out + "\n";
    if (uncertainty) script += "type CountingTimeBox 4\n";
    script += "click ReadPeakFile\nmousedown PeakPlot right none 41.5 100\nclick ReadRockFile\n";
    // The box is offered with Integrate Texture, once the omega scan is read.
    if (uncertainty) script += "click UncertaintyCheck\n";
    script +=
        "type SmoothNumBox 5\nclick AutoInteg\nanswer -0.021\nanswer 14.5\n"
        "click CorrectRockingCurve\n";
    if (uncertainty) script += "click OvlPlot.FitMarchDollase\n";
    script += "answer   Sample data, stored by the golden test  \nclick StoreResults\n";
    std::istringstream in(script);
    std::ostringstream transcript;
    r.status = RunScript(in, transcript);
    r.transcript = transcript.str();
    return r;
}

}  // namespace orivane::testing
