#include "app/Program.h"
#include "app/Settings.h"
#include "peak/PeakEvents.h"
#include "selection/SelectionEvents.h"

namespace orivane {

void WireEvents(Session& s) {
    (void)s;
    WireSelectionEvents(s);
    WirePeakEvents(s);
    s.DataFace().SaveIniFile.onClick = [&s] { StoreIniFile(s); };
}

}  // namespace orivane
