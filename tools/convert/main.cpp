// orivane-convert: the convert subcommand on its own, until the program's front takes it into
// its table of subcommands: `orivane-convert IN... [-o DIR | -] [--scan N] [--list]`.
#include <CLI/CLI.hpp>

#include "convert/Convert.h"

int main(int argc, char** argv) {
    CLI::App app("Orivane's converter of instruments' data files", "orivane-convert");
    int status = 0;
    orivane::RegisterConvert(app, status);
    app.require_subcommand(1, 1);
    // The subcommand is the program's only one, so its name is implied.
    std::vector<std::string> args;
    for (int i = argc - 1; i >= 1; --i) args.emplace_back(argv[i]);
    args.emplace_back("convert");
    try {
        app.parse(args);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    return status;
}
