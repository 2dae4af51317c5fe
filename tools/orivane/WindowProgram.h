#pragma once

#include <string>

namespace orivane {

// Where the window program lies: beside the front (as in the build tree), or in the folder of
// private programs of an installation (../libexec/orivane). Empty when it is in neither.
std::string FindWindowProgram(const std::string& frontDir);

// Replaces this process with the window program, with the same arguments. Returns only when
// that failed, with the exit status to end with (the reason is written to standard error).
int ExecWindowProgram(char** argv);

}  // namespace orivane
