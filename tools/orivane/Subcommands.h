#pragma once

#include <array>

namespace CLI {
class App;
}

namespace orivane {

// A subcommand of `orivane` adds itself to the command line with its options and the callback
// that carries it out; the callback sets the exit status through `status`. Each subcommand lives
// in its own source file here, declares its registration function below and is listed in
// kSubcommands.
using RegisterSubcommand = void (*)(CLI::App& app, int& status);

void RegisterAnalyze(CLI::App& app, int& status);  // Analyze.cpp

// `convert IN... [-o DIR | -] [--scan N] [--list]`: instruments' data files written in the
// program's text format. Its status is 0 when every file was converted, 1 when some file failed;
// bad usage is the parser's, 2.
void AddConvert(CLI::App& app, int& status);

// The subcommands of `orivane`, in the order `--help` lists them.
inline constexpr std::array<RegisterSubcommand, 2> kSubcommands{&RegisterAnalyze, &AddConvert};

}  // namespace orivane
