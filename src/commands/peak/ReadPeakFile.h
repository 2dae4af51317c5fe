#pragma once

namespace orivane {

class Session;

// The "Read Peak File" command: reads the peak named in PeakNameBox from the directory in its tag
// and opens the background selection.
void ReadPeakFileCommand(Session& s);

}  // namespace orivane
