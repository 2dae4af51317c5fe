/*
 * Gives true at once, without reading or changing the session.
 */
#include "commands/texture/ThetaScan.h"

#include "session/Session.h"

namespace orivane {

bool ThetaScan(Session&) {
    return true;
}

}  // namespace orivane
