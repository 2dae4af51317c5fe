// A stand-in front for `analyze` until the program's one front takes it into its table.
#include <CLI/CLI.hpp>

#include "Analyze.h"

int main(int argc, char** argv) {
    CLI::App app("orivane analyze", "orivane");
    int status = 0;
    orivane::RegisterAnalyze(app, status);
    app.require_subcommand(1, 1);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    return status;
}
