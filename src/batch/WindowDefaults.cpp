/*
 * Runs the startup in a temporary headless session and reads the output directory box; a startup
 * that fails or throws PairFailed gives an empty string.
 */
#include "batch/WindowDefaults.h"

#include "batch/HeadlessHost.h"
#include "commands/startup/Program.h"

namespace orivane {

std::string SettingsOutputDirectory() {
    AnalysisOptions none;
    HeadlessHost host(none, std::nullopt);
    Session s(host);
    WireEvents(s);
    try {
        if (!StartupWithoutPrompts(s)) return {};
    } catch (const PairFailed&) {
        return {};
    }
    return s.DataFace().OutputDirBox.Text();
}

}  // namespace orivane
