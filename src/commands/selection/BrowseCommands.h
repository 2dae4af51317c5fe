#pragma once

namespace orivane {

class Session;

// The three "Browse ...." buttons. Choosing a peak or omega scan sets the input directory and
// the name, and reads the file at once when its read button is offered; choosing an output name
// sets the output directory and the three output names. A cancelled dialog changes nothing.

void PeakBrowseClick(Session& s);
void RockBrowseClick(Session& s);
void OutNameBrowseClick(Session& s);

}  // namespace orivane
