#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "readers/ScanHeader.h"
#include "readers/XyScan.h"

namespace orivane {

// The zip files of Rigaku's SmartLab Studio (.rasx), read from real files: for each scan N a
// folder DataN holding ProfileN.txt (tab-separated angle, intensity and attenuation factor) and
// MesurementConditionsN.xml (so spelt; the scan axis, step and speed, the sample and the
// positions of every axis), beside root.xml.

// Whether the zip's entries show a RASX file.
bool IsRasx(const std::vector<std::string>& entries);

ScanFileRead ReadRasx(std::string_view bytes, const ScanHeader& templateHeader);

}  // namespace orivane
