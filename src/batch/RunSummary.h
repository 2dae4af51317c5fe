#pragma once

#include <optional>
#include <string>
#include <vector>

#include "batch/PairRecord.h"
#include "export/PlotPicture.h"

namespace orivane {

// One pair of a run as the run's picture shows it, taken from its record as it is filed.
struct SummaryPoint {
    bool ok = false;
    std::optional<double> volumeFraction, sigma;  // sigma with --uncertainty
    std::optional<double> r, rLo, rHi;            // with --fit: r and its 68 % interval
    std::string comment;                          // the list's comment of the pair, "" none
    std::string name;                             // the pair's files, for the caption
    std::string reason;                           // why it failed
};

SummaryPoint SummaryPointOf(const PairRecord& record, const std::optional<std::string>& comment);

// The run at a glance: the volume fraction of each pair against its place in the input (the
// x axis labelled with the comments when every pair has one, else with the places), with
// +- sigma bars when the uncertainty was asked for; with the fit a second panel of r with its
// 68 % interval. A failed pair is a cross at its place, listed in the caption with its reason.
// The surface's scale is the picture's size in pixels.
PlotSurface RunSummarySurface(const std::vector<SummaryPoint>& points, bool uncertainty, bool fit);
// The same drawing as a picture file's bytes, through the export layer.
Picture DrawRunSummary(const std::vector<SummaryPoint>& points, bool uncertainty, bool fit,
                       PictureFormat format);

}  // namespace orivane
