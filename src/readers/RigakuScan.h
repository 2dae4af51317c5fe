#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readers/ScanHeader.h"
#include "readers/XyScan.h"

namespace orivane {

// What Rigaku's RAS and RASX files share: the conditions of one scan and its profile of
// "angle intensity attenuation" lines.
struct RigakuConditions {
    std::string axisName;  // "2-Theta/Omega", "TwoThetaOmega", "Omega", ...
    double step = 0;
    std::string speedText;      // the scan speed as the file writes it; empty when not given
    std::string speedUnit;      // "deg/min" for continuous scans, "sec" or "s" for step scans
    std::string intensityUnit;  // "counts" or "cps"
    std::string sample, comment;
    std::optional<double> declaredPoints;
    // The first and the last position the scan was set to run between, when the file gives them.
    std::optional<double> start, stop;
    struct Axis {
        std::string name, position, unit;
    };
    std::vector<Axis> axes;
};

// Reads the profile lines into the scan's points; each intensity is multiplied by the line's
// attenuation factor (third column) where there is one. False with the line and what is wrong.
// `lastOpen`: the last line has no line end, as a text cut short ends; it is read only when
// written as the line before.
bool ReadRigakuProfile(const std::vector<std::string_view>& lines, std::size_t firstLineNumber,
                       XyScan& scan, std::string& error, bool lastOpen = false);

// Fills the scan's info from the conditions (counts become counts per second) and finishes it.
// False when the points disagree with what the conditions state of them (their number, the
// positions they run between) or when the speed gives no counting time an instrument sets.
bool FinishRigakuScan(XyScan& scan, const RigakuConditions& conditions, std::string format,
                      const ScanHeader& templateHeader, std::string& error);

}  // namespace orivane
