/*
 * Plays a scenario from a stream on a new session whose dialogs and clock come from transcript
 * services, and returns the interpreter's status; the file variant only opens the path first.
 */
#include "script/ScriptRunner.h"

#include <fstream>
#include <ostream>

#include "commands/startup/Program.h"
#include "script/ScriptInterpreter.h"
#include "script/TranscriptServices.h"

namespace orivane {

int RunScript(std::istream& script, std::ostream& out) {
    TranscriptServices services(out);
    Session session(services);
    WireEvents(session);
    // The interpreter gets the same services object as the session.
    ScriptInterpreter interpreter(session, services, out);
    return interpreter.Run(script);
}

int RunScriptFile(const std::string& path, std::ostream& out) {
    std::ifstream script(path, std::ios::binary);
    if (!script) {
        out << "ERROR: cannot read the script " << path << '\n';
        return ScriptFaulty;
    }
    return RunScript(script, out);
}

}  // namespace orivane
