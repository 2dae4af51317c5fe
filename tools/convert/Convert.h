#pragma once

namespace CLI {
class App;
}

namespace orivane {

// `convert IN... [-o DIR | -] [--scan N] [--list]`: adds the subcommand to a command line, in
// the shape of the front's subcommand table; its callback sets the exit status (0 every file
// converted, 1 some file failed; bad usage is the parser's, 2).
void RegisterConvert(CLI::App& app, int& status);

}  // namespace orivane
