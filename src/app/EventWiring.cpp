#include "app/Program.h"

namespace orivane {

void WireEvents(Session& s) {
    (void)s;
}

}  // namespace orivane
