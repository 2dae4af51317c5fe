#pragma once

#include <string>

namespace orivane {

class Session;

// The three "Browse ...." buttons. Choosing a peak or omega scan sets the input directory and
// the name, and reads the file at once when its read button is offered; choosing an output name
// sets the output directory and the three output names. A cancelled dialog changes nothing.

void PeakBrowseClick(Session& s);
void RockBrowseClick(Session& s);
void OutNameBrowseClick(Session& s);

// What the peak and omega-scan buttons do with the file chosen, also for a file given to the
// program otherwise (its command line, a drop): the file is named in its box, its directory
// becomes the input directory, and the file is read when its read button is offered. A name
// for the omega scan names the comparison peak in an offset study.
void TakePeakFile(Session& s, const std::string& dir, const std::string& name);
void TakeRockFile(Session& s, const std::string& dir, const std::string& name);

}  // namespace orivane
