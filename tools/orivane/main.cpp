// orivane: the program's one entry point. `--script FILE`, `--version`, `--help` and the
// subcommands run here, in plain C++: they load no Qt library and need no display. Any other
// invocation (no arguments, `--tour ...`, a file to open) becomes the window program, started
// with the same arguments.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>
#include <string_view>

#include "Subcommands.h"
#include "WindowProgram.h"
#include "script/ScriptRunner.h"
#include "session/ProcessHeap.h"

namespace {

constexpr std::string_view kFooter =
    "Other command lines open the program's window (orivane-window, the Qt window\n"
    "program), which gets the arguments as given:\n"
    "  orivane                       the program's window\n"
    "  orivane --tour SCRIPT OUTDIR  replay a scenario in the window and photograph it\n"
    "\n"
    "The scenario runner, orivane --script FILE, performs the gestures listed in FILE\n"
    "with no window and no display and prints a transcript; see README.md and the\n"
    "user guide (docs/runner.md).\n"
    "\n"
    "`orivane SUBCOMMAND --help` gives a subcommand's options. The manual page\n"
    "orivane(1) describes the program; the user guide is installed in\n"
    "share/doc/orivane.";

// Whether the front itself answers this command line; everything else is the window's.
bool HandledHere(int argc, char** argv) {
    if (argc < 2) return false;
    const std::string_view first = argv[1];
    if (first == "--script" || first.starts_with("--script=") || first == "--version" ||
        first == "--help" || first == "-h")
        return true;
    CLI::App probe;
    int ignored = 0;
    for (const auto add : orivane::kSubcommands) add(probe, ignored);
    const std::string name(first);
    return !probe.get_subcommands([&name](CLI::App* sub) { return sub->check_name(name); }).empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (!HandledHere(argc, argv)) return orivane::ExecWindowProgram(argv);
    orivane::PrepareProcessHeap();

    CLI::App app("Orivane measures crystallographic texture from X-ray diffraction scans.",
                 "orivane");
    app.footer(std::string(kFooter));
    app.set_version_flag("--version", "orivane " ORIVANE_VERSION);
    std::string script;
    app.add_option("--script", script, "Run the scenario FILE without a window")
        ->option_text("FILE");
    int status = 0;
    for (const auto add : orivane::kSubcommands) add(app, status);
    app.require_subcommand(0, 1);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version end well; a malformed command line ends as a faulty script does.
        return app.exit(e) == 0 ? 0 : orivane::ScriptFaulty;
    }
    if (app.count("--script") > 0) return orivane::RunScriptFile(script, std::cout);
    return status;
}
