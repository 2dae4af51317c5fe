/*
 * Holds an empty startup step that leaves the session unchanged.
 */
#include "app/Program.h"

namespace orivane {

void Startup(Session& s) {
    (void)s;
}

}  // namespace orivane
