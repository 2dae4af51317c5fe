// orivane.analyze and analyze_many: the main path of `orivane analyze`, with its options parsed
// and checked by the command's own table, on the batch layer's threads.
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Module.h"
#include "batch/AnalyzeCommandLine.h"
#include "batch/OutputFolder.h"
#include "batch/PairRecord.h"
#include "batch/PairRun.h"
#include "batch/PairsInOrder.h"
#include "batch/ScratchDirectory.h"

namespace py = pybind11;

namespace orivane::python {

namespace {

// The options as the command's parser takes them; a refusal is the command's message.
AnalysisOptions ParseOptions(const std::vector<std::string>& arguments, AnalyzeCommandLine& c) {
    CLI::App app("orivane.analyze", "analyze");
    // A call has no help flag: help=True is refused as any other name the table does not hold.
    app.set_help_flag();
    AddAnalyzeOptions(app, c, AnalyzeSurface::Library);
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        // An option the table does not hold is named alone, as the command names it, not with
        // the value the call gave it.
        for (const std::string& a : arguments) {
            if (a.starts_with("--") && app.get_option_no_throw(a) == nullptr)
                throw CLI::ExtrasError({a});
        }
        app.parse(reversed);
        // The pair is named by the call; the check of the input forms then passes.
        c.files = {"peak", "rock"};
        return SettleAnalysis(c);
    } catch (const CLI::ParseError& e) {
        throw OptionRefused(e.what());
    }
}

// A call's options, through the command's table; settings only from the file it names.
AnalysisOptions CallOptions(const std::vector<std::string>& arguments,
                            const std::optional<std::string>& settings) {
    AnalyzeCommandLine c;
    AnalysisOptions options = ParseOptions(arguments, c);
    options.settingsFile = settings.value_or("");
    return options;
}

// The record's columns in the command's order, by the command's names: its texts as the module
// gives every text (a file name that is not UTF-8 keeps its bytes as Latin-1 characters), an
// absent or unbounded number None, as the command's JSON has it null.
py::dict RecordDict(const PairRecord& r, RecordParts parts) {
    const std::vector<std::string> columns = RecordColumns(parts);
    const std::vector<RecordField> fields = RecordFields(r, parts);
    py::dict d;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const RecordField& f = fields[i];
        py::object value = py::none();
        if (f.isText)
            value = Text(*f.text);
        else if (f.number && std::isfinite(*f.number))
            value = py::float_(*f.number);
        d[py::str(columns[i])] = value;
    }
    return d;
}

// The curves as arrays that take over the outcome's buffers.
py::dict CurvesDict(PairCurves&& c) {
    py::dict d;
    d["raw_omega"] = Array(std::move(c.rawOmega));
    d["raw_intensity"] = Array(std::move(c.rawIntensity));
    d["corrected_omega"] = Array(std::move(c.correctedOmega));
    d["corrected_intensity"] = Array(std::move(c.correctedIntensity));
    d["corrected_rough"] = Array(std::move(c.correctedRough));
    d["overlap_offset"] = Array(std::move(c.overlapOffset));
    d["overlap_negative"] = Array(std::move(c.overlapNegative));
    d["overlap_positive"] = Array(std::move(c.overlapPositive));
    d["overlap_mean"] = Array(std::move(c.overlapMean));
    d["integrand_offset"] = Array(std::move(c.integrandOffset));
    d["integrand"] = Array(std::move(c.integrand));
    d["fitted_intensity"] = Array(std::move(c.fittedIntensity));
    return d;
}

using Pair = std::tuple<std::string, std::string, std::optional<std::string>>;

// Every pair's record and curves, in input order. Nothing is read before the options pass.
py::list AnalyzePairs(const std::vector<Pair>& pairs, const std::vector<std::string>& arguments,
                      const std::optional<std::string>& settings, int jobs) {
    AnalyzeCommandLine c;
    AnalysisOptions options = ParseOptions(arguments, c);
    options.settingsFile = settings.value_or("");
    std::optional<std::string> log;
    if (!c.out.empty()) {
        if (const std::string error = MakeRunFolder(c.out, "output"); !error.empty())
            throw ModuleFailure(error);
        options.outputDir = c.out;
        log = LogPathIn(c.out);
    }
    std::vector<PairInput> inputs;
    for (const auto& [peak, rock, comment] : pairs) inputs.push_back({peak, rock, comment});

    std::vector<PairOutcome> outcomes;
    {
        py::gil_scoped_release free;
        outcomes = AnalyzeInOrder(inputs, options, jobs, log);
    }
    const RecordParts parts{options.uncertainty, options.fit};
    py::list results;
    for (PairOutcome& o : outcomes)
        results.append(
            py::make_tuple(RecordDict(o.record, parts), CurvesDict(std::move(o.curves))));
    return results;
}

// One pair through Correct Texture Scan: its record so far and its curves.
py::tuple CorrectOnePair(const std::string& peak, const std::string& rock,
                         const std::vector<std::string>& arguments,
                         const std::optional<std::string>& settings) {
    const AnalysisOptions options = CallOptions(arguments, settings);
    PairOutcome outcome;
    {
        py::gil_scoped_release free;
        ScratchDirectory scratch;
        if (scratch.path().empty()) throw ModuleFailure("no scratch directory for the pair");
        outcome = CorrectPair({peak, rock, std::nullopt}, options, scratch.path());
    }
    return py::make_tuple(RecordDict(outcome.record, {}), CurvesDict(std::move(outcome.curves)));
}

// The window's simulation from one peak: omega, intensity and the raw width, or the window's
// reason as an orivane.Error.
py::tuple SimulatePeakCurve(const std::string& peak, const std::string& r,
                            const std::vector<std::string>& arguments,
                            const std::optional<std::string>& settings) {
    const AnalysisOptions options = CallOptions(arguments, settings);
    SimulatedRock curve;
    {
        py::gil_scoped_release free;
        ScratchDirectory scratch;
        if (!scratch.path().empty()) curve = SimulatePeak(peak, r, options, scratch.path());
    }
    if (!curve.ok)
        throw ModuleFailure(curve.reason.empty() ? "no scratch directory for the simulation"
                                                 : curve.reason);
    return py::make_tuple(Array(curve.omega), Array(curve.intensity), curve.rawFwhm);
}

}  // namespace

void AddAnalysis(py::module_& m) {
    m.def("analyze_pairs", &AnalyzePairs, py::arg("pairs"), py::arg("arguments"),
          py::arg("settings"), py::arg("jobs"));
    m.def("correct_pair", &CorrectOnePair, py::arg("peak"), py::arg("rock"), py::arg("arguments"),
          py::arg("settings"));
    m.def("simulate_peak", &SimulatePeakCurve, py::arg("peak"), py::arg("r"), py::arg("arguments"),
          py::arg("settings"));
}

}  // namespace orivane::python
