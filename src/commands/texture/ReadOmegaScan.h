#pragma once

namespace orivane {

class Session;

// The "Read Omega Scan" command: reads the omega scan named in RockNameBox from the directory in
// its tag and checks it against the peak.
void ReadOmegaScanCommand(Session& s);

}  // namespace orivane
