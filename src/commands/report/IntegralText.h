#pragma once

#include <string>

#include "analysis/results/TextureIntegral.h"

namespace orivane {

// The four lines of the results box on the integral plot, each ended by CR LF.
std::string IntegralBoxText(const TextureIntegral& r);
// The one-line summary that "File Data" files: a negative net integral shows as two blanks.
std::string IntegralSummary(const TextureIntegral& r);
// The report line of the volume fraction, followed by two CR LF pairs.
std::string VolumeFractionText(const TextureIntegral& r);
// The log line of an omega scan (with its CR LF): the scan's name without extension, its width
// and centre, the summary and the scan's comment at its full width.
std::string OmegaScanLogLine(const std::string& nameWithoutExtension, double fwhm,
                             double rockCentre, const std::string& summary,
                             const std::string& comment80);

}  // namespace orivane
