// orivane: the program's one entry point. `--script FILE`, `--version`, `--help` and the
// subcommands run here, in plain C++: they load no Qt library and need no display. Any other
// invocation the window takes (no arguments, files to open, `--tour ...`, Qt's options) becomes
// the window program, started with the same arguments; any other is refused here with status 2,
// so that a mistyped command never reaches Qt.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Subcommands.h"
#include "WindowArguments.h"
#include "WindowProgram.h"
#include "script/ScriptRunner.h"
#include "session/ProcessHeap.h"

namespace {

constexpr std::string_view kFooter =
    "Other command lines open the program's window (orivane-window, the Qt window\n"
    "program), which gets the arguments as given:\n"
    "  orivane                       the program's window\n"
    "  orivane PEAK [ROCK]           the window with the peak read and the omega scan named\n"
    "  orivane --tour SCRIPT OUTDIR  replay a scenario in the window and photograph it\n"
    "\n"
    "The scenario runner, orivane --script FILE, performs the gestures listed in FILE\n"
    "with no window and no display and prints a transcript; the user guide's page\n"
    "docs/runner.md describes its language.\n"
    "\n"
    "`orivane SUBCOMMAND --help` gives a subcommand's options. The manual page\n"
    "orivane(1) describes the program; the user guide is installed in\n"
    "share/orivane/guide.";

std::vector<std::string> SubcommandNames() {
    CLI::App probe;
    int ignored = 0;
    for (const auto add : orivane::kSubcommands) add(probe, ignored);
    std::vector<std::string> names;
    for (const CLI::App* sub : probe.get_subcommands({})) names.push_back(sub->get_name());
    return names;
}

// Whether the front itself answers this command line; everything else is the window's.
bool HandledHere(int argc, char** argv, const std::vector<std::string>& subcommands) {
    if (argc < 2) return false;
    const std::string_view first = argv[1];
    return first == "--script" || first.starts_with("--script=") || first == "--version" ||
           first == "--help" || first == "-h" ||
           std::ranges::find(subcommands, first) != subcommands.end();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> subcommands = SubcommandNames();
    if (!HandledHere(argc, argv, subcommands)) {
        const auto refusal = orivane::RefuseWindowArguments({argv + 1, argv + argc}, subcommands);
        if (!refusal) return orivane::ExecWindowProgram(argv);
        std::cerr << *refusal << "\n`orivane --help` lists the command lines it takes.\n";
        return orivane::ScriptFaulty;
    }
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
