#pragma once

#include <iosfwd>

namespace CLI {
class App;
}

namespace orivane {

// `orivane analyze`: the main path over one pair, a list of pairs or a series, in parallel,
// with one record per pair on standard output.
void RegisterAnalyze(CLI::App& app, int& status);
// The same, with the records and the progress written to the given streams (for the tests).
void RegisterAnalyze(CLI::App& app, int& status, std::ostream& records, std::ostream& messages);

}  // namespace orivane
