#include "commands/texture/ReadOmegaScan.h"

namespace orivane {

// The command itself arrives with the omega-scan reading; until then the browse button that
// calls it only names the file.
void ReadOmegaScanCommand(Session&) {}

}  // namespace orivane
