#pragma once

#include <string>

#include "readers/XyScan.h"

namespace orivane {

// A scan in the program's text format, so that reading the text back gives the same points and
// the same header: the comment as a marked first line ("c " and the comment, which no form of the
// comment can disturb), a line describing where the scan came from, then every keyword of the
// header with its value — last, so that no earlier line's text can change a value — and the
// points, each number written as the shortest decimal that reads back to the same double.
// Lines end in CR LF.
std::string WriteTextScan(const XyScan& scan);

// Why no text is written for a scan, in the words that follow "scan N" in a message (" holds no
// points", ": angles must rise or fall at a fixed step (...)"); empty when the scan is one the
// analysis reads — at least one point, angles within a full turn that run one way at a fixed
// step, finite counts below 1E+30, at most MaxScanLines points — whose text reads back to the same
// points.
std::string UnwritableScanReason(const XyScan& scan);

}  // namespace orivane
