#include "app/Program.h"
#include "peak/PeakEvents.h"

namespace orivane {

void WireEvents(Session& s) {
    (void)s;
    WirePeakEvents(s);
}

}  // namespace orivane
