#pragma once

#include <string_view>

#include "readers/ScanHeader.h"
#include "readers/XyScan.h"

namespace orivane {

// The XML files of PANalytical diffractometers (.xrdml), schema versions 1.0 to 2.x, read from
// the published schema (XRDMeasurement.xsd) and real files of versions 1.0 to 2.1: every scan of
// every xrdMeasurement becomes one scan. The x values are the positions of the scan axis (the
// 2theta positions of a coupled 2Theta-Omega, Omega-2Theta or Gonio scan), given as
// startPosition/endPosition or listPositions; the other axes' commonPosition are its fixed
// positions. Intensities come from `intensities` (1.x) or `counts` (2.x), times the beam
// attenuation factors where given, divided by commonCountingTime or countingTimes when counted.

// Whether the first bytes show an XRDML document (its root element).
bool IsXrdml(std::string_view head);

ScanFileRead ReadXrdml(std::string_view bytes, const ScanHeader& templateHeader);

}  // namespace orivane
