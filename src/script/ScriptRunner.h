#pragma once

#include <iosfwd>
#include <string>

namespace orivane {

// How a scenario run ended; the process exit status of `orivane --script`.
enum ScriptStatus : int {
    ScriptFinished = 0,       // the script ran to its end, or the program ended (END)
    ScriptFaulty = 2,         // an unknown command, control or property, or a malformed line
    ScriptDialogsStuck = 3,   // 50 dialogs in a row found no queued answer
    ScriptAnswersUnused = 4,  // answers were left in the queue (UNUSED n)
};

// Runs a scenario on a fresh session with no window: performs its gestures, answers the dialogs
// from its queued answers and writes the transcript to `out`. Returns the exit status.
int RunScript(std::istream& script, std::ostream& out);
int RunScriptFile(const std::string& path, std::ostream& out);

}  // namespace orivane
